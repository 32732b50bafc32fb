#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine::Analytics {

// A custom field's value: one of the kinds a line of the events file can hold. Whole numbers of any width become
// std::int64_t, so a 32-bit count passes as it is.
using FieldValue = std::variant<std::int64_t, double, bool, std::string>;
// A progression event's custom fields, by name; a name holds one value.
using CustomFields = std::map<std::string, FieldValue>;

}  // namespace Engine::Analytics
