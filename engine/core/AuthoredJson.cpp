/*
 * Checks each JSON value before converting it and throws an Error that names the field and shows
 * the value. The keyed readers look the value up with Find, which treats null like an absent key,
 * and then return the fallback or the checked value. Errors start with the innermost field name
 * and gain their outer path through Within as they pass up.
 */
#include "engine/core/AuthoredJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = AuthoredJson::Json;

// The value as the file has it, cut short so that a huge list or text cannot swamp the message.
std::string Shown(const Json& value) {
    constexpr std::size_t longest = 60;
    // The replace handler keeps dump from throwing on bad UTF-8, which would hide the error being
    // reported.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

std::string Range(int lowest, int highest) {
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

// The whole number the value stands for exactly, when it has one in 64 bits.
bool Whole(const Json& value, std::int64_t& whole) {
    // Tested first because is_number_integer is also true for unsigned values; 2^63 read as signed
    // would turn negative.
    if (value.is_number_unsigned()) {
        const auto unsignedWhole = value.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(unsignedWhole)) return false;
        whole = static_cast<std::int64_t>(unsignedWhole);
        return true;
    }
    if (value.is_number_integer()) {
        whole = value.get<std::int64_t>();
        return true;
    }
    // A float passes when it has no fraction: 4.0 gives 4, 4.5 is refused.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Below 2^63 in size, so the conversion is defined; the field's range is checked after it.
        if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) >= 9.2e18) return false;
        whole = static_cast<std::int64_t>(number);
        return true;
    }
    return false;
}

// "x is 4.5, not ..." when the problem is said of the field, "toggle: the picture ... is not there" otherwise.
std::string Message(const std::string& field, const std::string& problem) {
    if (field.empty()) return problem;
    const bool saidOfField = problem.starts_with("is ") || problem.starts_with("must ");
    return field + (saidOfField ? " " : ": ") + problem;
}

}  // namespace

// The base is initialised before the members, so Message reads the field before it is moved from.
AuthoredJson::Error::Error(std::string field, const std::string& problem)
    : std::runtime_error(Message(field, problem)), _field(std::move(field)), _problem(problem) {}

AuthoredJson::Error AuthoredJson::Error::Within(std::string_view outer) const {
    std::string path(outer);
    // An index joins without a dot: "[2]" within "Tiles" gives "Tiles[2]", while "x" gives
    // "Tiles.x". An empty field leaves the outer name alone.
    if (!_field.empty()) path += (_field.front() == '[' ? "" : ".") + _field;
    return {std::move(path), _problem};
}

// The pointer returned points into the object and holds only while that stays alive and unchanged.
// A value that is not an object throws with an empty field, so an enclosing Within supplies the
// name.
const Json* AuthoredJson::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) throw Error({}, "is " + Shown(object) + ", not an object");
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

int AuthoredJson::WholeNumber(const Json& object, std::string_view key, int fallback, int lowest, int highest) {
    const Json* value = Find(object, key);
    return value ? WholeNumberOf(*value, key, lowest, highest) : fallback;
}

int AuthoredJson::RequiredWholeNumber(const Json& object, std::string_view key, int lowest, int highest) {
    const Json* value = Find(object, key);
    if (!value) throw Error(std::string(key), "is missing: a whole number from " + Range(lowest, highest));
    return WholeNumberOf(*value, key, lowest, highest);
}

int AuthoredJson::WholeNumberOf(const Json& value, std::string_view field, int lowest, int highest) {
    std::int64_t whole = 0;
    // The range is checked in 64 bits, before the cast to int: 4294967300 cut to 32 bits first
    // would pass as 4.
    if (!Whole(value, whole) || whole < lowest || whole > highest)
        throw Error(std::string(field), "is " + Shown(value) + ", not a whole number from " + Range(lowest, highest));
    return static_cast<int>(whole);
}

float AuthoredJson::Number(const Json& object, std::string_view key, float fallback) {
    const Json* value = Find(object, key);
    return value ? NumberOf(*value, key) : fallback;
}

float AuthoredJson::NumberOf(const Json& value, std::string_view field) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with infinities and 1e300.
    if (!value.is_number() || !(std::fabs(value.get<double>()) <= largest))
        throw Error(std::string(field), "is " + Shown(value) + ", not a number a float holds");
    return static_cast<float>(value.get<double>());
}

bool AuthoredJson::Flag(const Json& object, std::string_view key, bool fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    // No conversion from other types: 0, 1 and "true" are refused too.
    if (!value->is_boolean()) throw Error(std::string(key), "is " + Shown(*value) + ", not true or false");
    return value->get<bool>();
}

std::string AuthoredJson::Text(const Json& object, std::string_view key, const std::string& fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_string()) throw Error(std::string(key), "is " + Shown(*value) + ", not a text");
    return value->get<std::string>();
}

void AuthoredJson::RequireObject(const Json& value, std::string_view field) {
    if (!value.is_object()) throw Error(std::string(field), "is " + Shown(value) + ", not an object");
}

void AuthoredJson::ForEach(const Json& object, std::string_view key, const std::function<void(const Json&)>& read) {
    const Json* list = Find(object, key);
    if (!list) return;
    if (!list->is_array()) throw Error(std::string(key), "is " + Shown(*list) + ", not a list");
    // The first error ends the loop, so later elements are not read. Only an Error gains the
    // index; other exceptions pass through Within unchanged.
    for (std::size_t i = 0; i < list->size(); ++i)
        Within(std::string(key) + "[" + std::to_string(i) + "]", [&] { read((*list)[i]); });
}

}  // namespace Engine
