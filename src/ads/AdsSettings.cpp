/*
 * Turns the "ads" settings section into a checked AdsSettings value. Load fetches the section and
 * hands it to FromJson, which refuses unknown keys, reads the probe values through two helpers and
 * then fills the five unit ids. A failed check throws with the setting's path, so a caller gets a
 * complete struct or none.
 */
#include "src/ads/AdsSettings.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Settings.h"

namespace Ads::Data {
namespace {

using Json = nlohmann::ordered_json;
using Engine::Settings;

constexpr const char* SectionKey = "ads";
constexpr int LongestProbeMs = 60'000;

std::string ReadProbeAddress(const Json& section) {
    const auto it = section.find("probeAddress");
    if (it == section.end() || !it->is_string()) throw Settings::Error("ads.probeAddress", "is missing");
    std::string address = it->get<std::string>();
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        throw Settings::Error("ads.probeAddress", "must be an http:// or https:// address");
    return address;
}

int ReadProbeTimeout(const Json& section) {
    const auto it = section.find("probeTimeoutMs");
    // The timeout is optional, unlike the address: without the key it is 3000 ms.
    if (it == section.end()) return 3000;
    // The range is checked on 64 bits, before narrowing to int: 4294967297 is refused here instead
    // of becoming 1. A value written as 3000.0 is a float to the JSON library and is refused too.
    if (!it->is_number_integer() || it->get<std::int64_t>() <= 0 || it->get<std::int64_t>() > LongestProbeMs)
        throw Settings::Error("ads.probeTimeoutMs", "must be a whole number of milliseconds from 1 to 60000");
    return it->get<int>();
}

}  // namespace

AdsSettings AdsSettings::FromJson(const Json& section) {
    // Runs before any value is read, so a misspelt "probeTimeout" is an error and does not
    // silently leave the default in force.
    for (const auto& [key, value] : section.items())
        if (key != "probeAddress" && key != "probeTimeoutMs" && key != "units")
            throw Settings::Error(SectionKey, "unknown key '" + key + "'");
    AdsSettings settings;
    settings.probeAddress = ReadProbeAddress(section);
    settings.probeTimeoutMs = ReadProbeTimeout(section);

    const auto units = section.find("units");
    if (units == section.end() || !units->is_object()) throw Settings::Error("ads.units", "is missing");
    // Ties each format's key to the field it fills. Both loops below use this one table, so a new
    // format needs a row here and a field in the struct.
    const std::array<std::pair<const char*, std::string*>, 5> slots{
        {{"banner", &settings.bannerId},
         {"appOpen", &settings.appOpenId},
         {"interstitial", &settings.interstitialId},
         {"rewarded", &settings.rewardedId},
         {"rewardedInterstitial", &settings.rewardedInterstitialId}}};
    for (const auto& [key, value] : units->items()) {
        std::string* slot = nullptr;
        for (const auto& [name, target] : slots)
            if (key == name) slot = target;
        if (!slot) throw Settings::Error("ads.units", "unknown ad format '" + key + "'");
        if (!value.is_string()) throw Settings::Error("ads.units." + key, "is not a text");
        *slot = value.get<std::string>();
    }
    // The fields start empty, so an id that is absent and an id written as "" both end up here.
    for (const auto& [name, target] : slots)
        if (target->empty()) throw Settings::Error("ads.units", std::string("missing unit id for '") + name + "'");
    return settings;
}

AdsSettings AdsSettings::Load() {
    return FromJson(Settings::Section(SectionKey));
}

}  // namespace Ads::Data
