/*
 * Matches the program's arguments against options declared beforehand through Flag and Value.
 * Parse stores what was given by name, and Has and Get read that store, so declarations come
 * before Parse and questions after it. The static helpers turn a value's text into a number or
 * size, and give nothing unless the whole text fits.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>

namespace Engine {

CommandLine& CommandLine::Flag(std::string name, std::string help) {
    // The empty value name is what marks a flag for Parse and Usage.
    _options.push_back({std::move(name), "", std::move(help)});
    return *this;
}

CommandLine& CommandLine::Value(std::string name, std::string valueName, std::string help) {
    _options.push_back({std::move(name), std::move(valueName), std::move(help)});
    return *this;
}

const CommandLine::Option* CommandLine::FindOption(const std::string& name) const {
    for (const auto& option : _options)
        if (option.name == name) return &option;
    return nullptr;
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    // Cleared so that a second Parse does not see the first one's options or error.
    _given.clear();
    _error.clear();
    // Starts at 1 because argv[0] is by custom the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        std::optional<std::string> inlineValue;
        // Cut at the first '=', so --name=a=b gives the value "a=b".
        if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            inlineValue = word.substr(equals + 1);
            word.resize(equals);
        }
        const Option* option = FindOption(word);
        if (!option) {
            _error = "unknown option '" + word + "'";
            return false;
        }
        if (option->valueName.empty()) {
            // Even --name= with nothing after it is refused for a flag, since the '=' alone sets
            // inlineValue.
            if (inlineValue) {
                _error = "option " + word + " takes no value";
                return false;
            }
            _given[word] = "";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                _error = "option " + word + " needs a value " + option->valueName;
                return false;
            }
            // The next word is taken as it stands, even if it begins with "--", and the loop then
            // skips it.
            inlineValue = argv[++i];
        }
        // A repeated option keeps its last value.
        _given[word] = *inlineValue;
    }
    return true;
}

std::optional<std::string> CommandLine::Get(const std::string& name) const {
    const auto it = _given.find(name);
    if (it == _given.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::Usage(const std::string& program) const {
    std::string text = "usage: " + program;
    for (const auto& option : _options)
        text += " [" + option.name + (option.valueName.empty() ? "" : " " + option.valueName) + "]";
    text += "\n\noptions:\n";
    for (const auto& option : _options) {
        std::string left = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        // Pads to 20 columns so the help texts line up; a longer name just pushes its own help to
        // the right.
        if (left.size() < 20) left.resize(20, ' ');
        text += left + " " + option.help + "\n";
    }
    return text;
}

std::optional<int> CommandLine::ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Each test refuses a different text: "12px" stops before the end, a number too big for int
    // sets error, and "-5" parses but is negative.
    if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

std::optional<double> CommandLine::ParseFraction(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The range test is negated as a whole so that NaN, which from_chars can read and which fails
    // both comparisons, is refused too.
    if (text.empty() || error != std::errc() || stop != end || !(value >= 0.0 && value <= 1.0)) return std::nullopt;
    return value;
}

std::optional<Vector2Int> CommandLine::ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ParseCount(text.substr(0, x));
    // Splitting at the first 'x' leaves "600x2" here for "800x600x2", which ParseCount refuses.
    const auto height = ParseCount(text.substr(x + 1));
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return Vector2Int{*width, *height};
}

}  // namespace Engine
