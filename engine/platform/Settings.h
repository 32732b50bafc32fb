#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A broken settings file; the message names the file and the value at fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// assets/settings.json: the values the game treats as settings (probe addresses, ad units, the simulated ad
// network). Read once, on first use; each reader takes its own section and checks it.
class Settings {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* FileName = "settings.json";

    // The section under `key`; an empty object when the file has none.
    static const Json& Section(const std::string& key);
    // The message a reader throws for a bad value: "settings.json: ads.units: ...".
    static SettingsError Error(const std::string& where, const std::string& problem);

    // Reads the file again on the next use (tests that put their own settings first).
    static void Reload();

private:
    static const Json& Root();
};

}  // namespace Engine
