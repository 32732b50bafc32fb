#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::Data {

// The user-id store's record: one file, no backup slots.
struct DBDto {
    std::string userId;

    bool operator==(const DBDto&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("userId", &DBDto::userId)}; }
};

}  // namespace Core::Data
