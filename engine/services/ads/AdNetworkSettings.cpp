/*
 * Turns the "adNetwork" settings section into a checked AdNetworkSettings. Load fetches the
 * section and FromJson walks it, handing each value to a small reader that returns the struct's
 * own default when the key is absent and throws Settings::Error when the value is unusable.
 * Settings are built in a local and returned only at the end, so a bad section yields an
 * exception, never a partly filled result.
 */
#include "engine/services/ads/AdNetworkSettings.h"

#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace Engine::Ads {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* SectionKey = "adNetwork";

// Only a missing key gives the fallback: a key set to null, or to 1500.0, is present but not an
// integer and throws. `where` is the path so far, so an error names its place, such as
// adNetwork.showDelayMs.
int ReadDelay(const Json& json, const std::string& where, const char* key, int fallback, int lowest = 0) {
    const auto it = json.find(key);
    if (it == json.end()) return fallback;
    if (!it->is_number_integer()) throw Settings::Error(where + "." + key, "is not a whole number of milliseconds");
    const auto value = it->get<std::int64_t>();
    if (value < lowest || value > 3'600'000)
        throw Settings::Error(where + "." + key, "must be from " + std::to_string(lowest) + " to 3600000 ms");
    // The range check above makes this narrowing lossless.
    return static_cast<int>(value);
}

double ReadRate(const Json& json, const std::string& where, const char* key, double fallback) {
    const auto it = json.find(key);
    if (it == json.end()) return fallback;
    if (!it->is_number()) throw Settings::Error(where + "." + key, "is not a number");
    const double value = it->get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0.0 && value <= 1.0)) throw Settings::Error(where + "." + key, "must be from 0 to 1");
    return value;
}

// Without this a misspelt key would pass unnoticed, since the readers treat it as absent and use
// the default.
void RequireKnownKeys(const Json& json, const std::string& where, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : json.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw Settings::Error(where, "unknown key '" + key + "'");
    }
}

AdFormatBehaviour ReadFormat(const Json& json, const std::string& where) {
    if (!json.is_object()) throw Settings::Error(where, "is not an object");
    RequireKnownKeys(json, where,
                     {"loadDelayMs", "fillRate", "loadFailureRate", "showFailureRate", "showErrorCode", "lengthMs",
                      "closableAfterMs"});
    // Starts from the struct's defaults, so a format that sets only fillRate keeps the default for
    // its other fields.
    AdFormatBehaviour behaviour;
    behaviour.loadDelayMs = ReadDelay(json, where, "loadDelayMs", behaviour.loadDelayMs);
    behaviour.fillRate = ReadRate(json, where, "fillRate", behaviour.fillRate);
    behaviour.loadFailureRate = ReadRate(json, where, "loadFailureRate", behaviour.loadFailureRate);
    behaviour.showFailureRate = ReadRate(json, where, "showFailureRate", behaviour.showFailureRate);
    behaviour.showErrorCode = ReadDelay(json, where, "showErrorCode", behaviour.showErrorCode);
    behaviour.lengthMs = ReadDelay(json, where, "lengthMs", behaviour.lengthMs);
    behaviour.closableAfterMs = ReadDelay(json, where, "closableAfterMs", behaviour.closableAfterMs);
    return behaviour;
}

}  // namespace

// Replaces the rates read from the settings and leaves delays and failure rates alone. No range
// check happens here, so the caller keeps `rate` within 0 to 1.
void AdNetworkSettings::SetFillRate(double rate) {
    for (auto& format : formats) format.fillRate = rate;
}

AdNetworkSettings AdNetworkSettings::FromJson(const Json& section) {
    const std::string where = SectionKey;
    RequireKnownKeys(section, where, {"seed", "initializeDelayMs", "showDelayMs", "closeAfterMs", "formats"});
    AdNetworkSettings settings;
    if (const auto seed = section.find("seed"); seed != section.end()) {
        // The type test comes first, so a negative or fractional seed is refused before it is
        // converted.
        if (!seed->is_number_unsigned() || seed->get<std::uint64_t>() > UINT32_MAX)
            throw Settings::Error(where + ".seed", "is not a whole number from 0 to 4294967295");
        settings.seed = seed->get<std::uint32_t>();
    } else {
        // Each run draws its own fills and misses, as a real network's differ from one start to the next; the seed
        // is logged so a run can be played again with it written into the settings.
        settings.seed = std::random_device{}();
        Log::Info("The simulated ad network draws from seed " + std::to_string(settings.seed));
    }
    settings.initializeDelayMs = ReadDelay(section, where, "initializeDelayMs", settings.initializeDelayMs);
    settings.showDelayMs = ReadDelay(section, where, "showDelayMs", settings.showDelayMs);
    // The lower bound of -1 admits the "stays open" value: -1 passes, -2 throws.
    settings.closeAfterMs = ReadDelay(section, where, "closeAfterMs", settings.closeAfterMs, -1);
    if (const auto formats = section.find("formats"); formats != section.end()) {
        if (!formats->is_object()) throw Settings::Error(where + ".formats", "is not an object");
        for (const auto& [key, value] : formats->items()) {
            const auto format = AdFormatFromKey(key);
            if (!format) throw Settings::Error(where + ".formats", "unknown ad format '" + key + "'");
            // Formats the section doesn't list keep their defaults.
            settings.Format(*format) = ReadFormat(value, where + ".formats." + key);
        }
    }
    return settings;
}

AdNetworkSettings AdNetworkSettings::Load() {
    return FromJson(Settings::Section(SectionKey));
}

}  // namespace Engine::Ads
