#include "engine/core/JsonUtility.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

std::string JsonUtility::Dump(const Json& json) {
    // Bad UTF-8 in a string is replaced rather than thrown: a record must always be writable.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// How deep the text's arrays and objects nest, read in one pass before the parse. Brackets inside strings are text;
// a text too broken to scan right is refused by the parse that follows anyway.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

// The depth is checked apart from the parse: nlohmann's callback parser, the other way to bound it, costs time
// quadratic in the length of an array.
JsonUtility::Json JsonUtility::Parse(std::string_view text) {
    if (!NestsWithin(text, MaxDepth))
        throw std::runtime_error("JSON text nested deeper than " + std::to_string(MaxDepth) + " levels");
    return Json::parse(text.begin(), text.end());
}

JsonUtility::Json JsonUtility::ParseObject(std::string_view text) {
    Json json = Parse(text);
    if (!json.is_object()) throw std::runtime_error("JSON text is not an object");
    return json;
}

void JsonUtility::RequireNumber(const Json& in) {
    if (!in.is_number()) throw std::runtime_error("JSON value is not a number: " + Dump(in));
}

double JsonUtility::FloatAsDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace Engine
