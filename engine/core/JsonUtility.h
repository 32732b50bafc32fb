#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonField.h"

namespace Engine {

// The engine's JSON for plain records: compact text, fields in declaration order, a null string written as "" and a
// null array as [], and reading that takes the keys it knows, ignores the others and never gives back a null.
class JsonUtility {
public:
    using Json = nlohmann::ordered_json;

    template <typename T>
    static std::string ToJson(const T& record) {
        Json json;
        Write(json, record);
        return Dump(json);
    }

    // Throws when the text is not a JSON object or a known key holds a value of the wrong kind.
    template <typename T>
    static T FromJson(std::string_view text) {
        const Json json = ParseObject(text);
        T record{};
        Read(json, record);
        return record;
    }

    // The record as it comes back from its own JSON text: what a save and a later load would give.
    template <typename T>
    static T Copy(const T& record) {
        Json json;
        Write(json, record);
        T copy{};
        Read(json, copy);
        return copy;
    }

    template <typename T>
    static void Write(Json& out, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            out = FloatAsDouble(value);
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                Write(out, *value);
            } else {
                out = NullForm<typename T::value_type>();
            }
        } else if constexpr (IsVector<T>::value) {
            out = Json::array();
            for (const auto& element : value) Write(out.emplace_back(), element);
        } else if constexpr (IsSharedVector<T>::value) {
            if (value) {
                Write(out, *value);
            } else {
                out = Json::array();
            }
        } else if constexpr (JsonRecord<T>) {
            out = Json::object();
            std::apply([&](const auto&... field) { (Write(out[field.name], value.*(field.member)), ...); },
                       T::JsonFields());
        } else {
            out = value;  // a number, bool or string, or a type with its own to_json
        }
    }

    template <typename T>
    static void Read(const Json& in, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (in.is_null()) {
                value.clear();
            } else {
                in.get_to(value);
            }
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(in));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = WholeNumber<T>(in);
        } else if constexpr (std::is_floating_point_v<T>) {
            RequireNumber(in);
            in.get_to(value);
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner{};
            Read(in, inner);
            value = std::move(inner);
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            if (in.is_null()) return;
            if (!in.is_array()) throw std::runtime_error("JSON value is not an array");
            value.reserve(in.size());
            for (const Json& element : in) Read(element, value.emplace_back());
        } else if constexpr (IsSharedVector<T>::value) {
            auto list = std::make_shared<typename T::element_type>();
            Read(in, *list);
            value = std::move(list);
        } else if constexpr (JsonRecord<T>) {
            if (in.is_null()) return;
            if (!in.is_object()) throw std::runtime_error("JSON value is not an object");
            std::apply([&](const auto&... field) { (ReadKey(in, field.name, value.*(field.member)), ...); },
                       T::JsonFields());
        } else {
            in.get_to(value);  // bool, or a type with its own from_json
        }
    }

    static std::string Dump(const Json& json);
    // Every JSON text read from disk (saves, preferences, authored assets) goes through Parse: a text nested deeper
    // than MaxDepth is rejected like any malformed one, before it can exhaust the stack.
    static constexpr int MaxDepth = 100;
    static Json Parse(std::string_view text);
    static Json ParseObject(std::string_view text);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <typename T>
    struct IsSharedVector : std::false_type {};
    template <typename T, typename A>
    struct IsSharedVector<std::shared_ptr<std::vector<T, A>>> : std::true_type {};

    // What an absent value is written as: "" for a string, [] for a list, null otherwise.
    template <typename V>
    static Json NullForm() {
        if constexpr (std::is_same_v<V, std::string>) {
            return "";
        } else if constexpr (IsVector<V>::value) {
            return Json::array();
        } else {
            return nullptr;
        }
    }

    template <typename T>
    static void ReadKey(const Json& in, const char* name, T& value) {
        const auto it = in.find(name);
        if (it != in.end()) Read(*it, value);
    }

    static void RequireNumber(const Json& in);
    // A whole number that T holds; anything else (1e300 for an int, 2.5, a text) is refused, never converted.
    template <typename T>
    static T WholeNumber(const Json& in) {
        if (in.is_number_unsigned()) {
            if (const auto whole = in.get<std::uint64_t>(); std::in_range<T>(whole)) return static_cast<T>(whole);
        } else if (in.is_number_integer()) {
            if (const auto whole = in.get<std::int64_t>(); std::in_range<T>(whole)) return static_cast<T>(whole);
        } else if (in.is_number_float()) {
            const double number = in.get<double>();
            // Below 2^63 in size, so the conversion to 64 bits is defined; the range of T is checked after it.
            if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18) {
                if (const auto whole = static_cast<std::int64_t>(number); std::in_range<T>(whole))
                    return static_cast<T>(whole);
            }
        }
        throw std::runtime_error("JSON value is not a whole number that fits: " + Dump(in));
    }
    // The double whose shortest form is the float's shortest form, so 0.1f is written as 0.1.
    static double FloatAsDouble(float value);
};

}  // namespace Engine
