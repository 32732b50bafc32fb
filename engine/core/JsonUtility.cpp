/*
 * Turns JSON values into compact text and back, and holds the number helpers that the header's
 * Write and Read templates call; input that cannot be accepted ends in an exception.
 */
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

JsonUtility::Json JsonUtility::Parse(std::string_view text) {
    const Json::parser_callback_t bounded = [](int depth, Json::parse_event_t, Json&) {
        // Throwing ends the parse at once; returning false would only discard the value and let
        // the parser go on.
        if (depth > MaxDepth)
            throw std::runtime_error("JSON text nested deeper than " + std::to_string(MaxDepth) + " levels");
        return true;
    };
    return Json::parse(text.begin(), text.end(), bounded);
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
    // Infinity and NaN have no JSON number form: they are dumped as null, which RequireNumber
    // refuses on reading back.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Goes through the shortest decimal text, since a plain cast would turn 0.1f into
    // 0.10000000149011612. The buffer is ample for a float's shortest form.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace Engine
