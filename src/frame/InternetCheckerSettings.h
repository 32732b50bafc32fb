#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace GameScripts::InternetChecker {

// The connectivity checker's settings: the "connectivity" group of assets/settings.json. The file is shared with
// other services' groups, which this reader leaves alone.
struct InternetCheckerSettings {
    static constexpr const char* File = "settings.json";
    static constexpr const char* Group = "connectivity";
    static constexpr const char* DefaultPingURL = "https://www.google.com/generate_204";

    std::string pingURL = DefaultPingURL;

    // The default address when the group or its key is absent; a missing or broken file, or an address that is not
    // http(s), fails naming the file.
    static InternetCheckerSettings Load();
    static InternetCheckerSettings Parse(const std::string& text);

private:
    static InternetCheckerSettings FromGroup(const nlohmann::ordered_json& group);
};

}  // namespace GameScripts::InternetChecker
