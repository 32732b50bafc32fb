#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

// The program's flags: `--name` alone or `--name VALUE` (also `--name=VALUE`). Parse reports the first problem as a
// message for the player instead of throwing.
class CommandLine {
public:
    CommandLine& Flag(std::string name, std::string help);
    CommandLine& Value(std::string name, std::string valueName, std::string help);

    bool Parse(int argc, const char* const* argv);
    const std::string& Error() const { return _error; }
    bool Has(const std::string& name) const { return _given.contains(name); }
    std::optional<std::string> Get(const std::string& name) const;
    std::string Usage(const std::string& program) const;

    // A whole non-negative decimal number that fits an int.
    static std::optional<int> ParseCount(const std::string& text);
    // A decimal number from 0 to 1, both included.
    static std::optional<double> ParseFraction(const std::string& text);
    // "WxH" with both sides positive.
    static std::optional<Vector2Int> ParseSize(const std::string& text);

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
    };
    const Option* FindOption(const std::string& name) const;

    std::vector<Option> _options;
    std::map<std::string, std::string> _given;
    std::string _error;
};

}  // namespace Engine
