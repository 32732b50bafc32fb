#pragma once

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Reads the fields of an authored file (a board, a mission, a layout) checked: a value the field cannot hold as it
// stands (4.5 or 4294967300 for a whole number, 1e300 for a float, a text for a number) is refused, never converted.
// The error names the field's path inside the file and the value; the loader, which knows the file, puts the file's
// name in front of it.
class AuthoredJson {
public:
    using Json = nlohmann::ordered_json;

    class Error : public std::runtime_error {
    public:
        Error(std::string field, const std::string& problem);

        // Where in the file: "GameConfig.CustomTiles[2].x".
        const std::string& Field() const { return _field; }
        const std::string& Problem() const { return _problem; }
        // The same error seen from the object that holds the field.
        Error Within(std::string_view outer) const;

    private:
        std::string _field;
        std::string _problem;
    };

    // The whole number under the key, from lowest to highest; an absent or null key gives the fallback.
    static int WholeNumber(const Json& object, std::string_view key, int fallback, int lowest = INT_MIN,
                           int highest = INT_MAX);
    // The same for a key the file must have.
    static int RequiredWholeNumber(const Json& object, std::string_view key, int lowest = INT_MIN,
                                   int highest = INT_MAX);
    // A whole number that is itself the value (an element of a list), named `field` in an error.
    static int WholeNumberOf(const Json& value, std::string_view field, int lowest = INT_MIN, int highest = INT_MAX);

    // A number a float holds (finite and within the float's range); an absent or null key gives the fallback.
    static float Number(const Json& object, std::string_view key, float fallback);
    static float NumberOf(const Json& value, std::string_view field);
    static bool Flag(const Json& object, std::string_view key, bool fallback);
    static std::string Text(const Json& object, std::string_view key, const std::string& fallback);

    // Refuses a value that is not a JSON object, naming it `field` ("" for the file itself).
    static void RequireObject(const Json& value, std::string_view field);

    // Calls `read` on each element of the list under the key (none when it is absent or null); an error of an element
    // names its place, "CustomTiles[2].x".
    static void ForEach(const Json& object, std::string_view key, const std::function<void(const Json&)>& read);

    // Runs `read`; an error it throws is named as a part of `outer` ("GameConfig" and "Width" give "GameConfig.Width").
    template <typename Read>
    static decltype(auto) Within(std::string_view outer, Read&& read) {
        try {
            return std::forward<Read>(read)();
        } catch (const Error& error) {
            throw error.Within(outer);
        }
    }

private:
    static const Json* Find(const Json& object, std::string_view key);
};

}  // namespace Engine
