/*
 * Checks that the ads section of the settings is read in full and that a damaged one is refused
 * with a message naming the faulty key. One test loads the real settings file; the other breaks a
 * valid section in one place per case and passes it straight to FromJson.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Settings.h"
#include "src/ads/AdsSettings.h"

namespace Ads::Data {
namespace {

using Json = nlohmann::ordered_json;

// Leaves out probeTimeoutMs, which shows that the key is optional: the last check of the file
// accepts this section as it is. Each call parses a new object, so damage done by one case cannot
// reach the next.
Json Valid() {
    return Json::parse(R"({"probeAddress": "http://probe.example/", "units": {"banner": "b", "appOpen": "a",
        "interstitial": "i", "rewarded": "r", "rewardedInterstitial": "ri"}})");
}

TEST(AdsSettings, TheShippedSettingsNameEveryUnitAndAProbe) {
    Engine::Settings::Reload();
    const AdsSettings settings = AdsSettings::Load();
    EXPECT_TRUE(settings.probeAddress.starts_with("http"));
    EXPECT_GT(settings.probeTimeoutMs, 0);
    for (const std::string* id : {&settings.bannerId, &settings.appOpenId, &settings.interstitialId,
                                  &settings.rewardedId, &settings.rewardedInterstitialId})
        EXPECT_FALSE(id->empty());
}

TEST(AdsSettings, ABrokenSectionFailsTheStartWithAClearMessage) {
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"unknown format", [](Json& j) { j["units"]["video"] = "v"; }, "ads.units: unknown ad format 'video'"},
        {"missing unit", [](Json& j) { j["units"].erase("rewarded"); }, "ads.units: missing unit id for 'rewarded'"},
        {"empty unit", [](Json& j) { j["units"]["banner"] = ""; }, "ads.units: missing unit id for 'banner'"},
        {"no probe", [](Json& j) { j.erase("probeAddress"); }, "ads.probeAddress: is missing"},
        {"not a web address", [](Json& j) { j["probeAddress"] = "file:///etc/passwd"; },
         "must be an http:// or https://"},
        {"endless probe", [](Json& j) { j["probeTimeoutMs"] = 0; }, "ads.probeTimeoutMs"},
    };
    for (const Case& c : cases) {
        Json json = Valid();
        c.damage(json);
        try {
            AdsSettings::FromJson(json);
            // Reached only when FromJson did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const Engine::SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with("settings.json: ")) << c.name;
        }
    }
    // The undamaged section passes, so the refusals above come from the damage and not from the
    // common base.
    EXPECT_EQ(AdsSettings::FromJson(Valid()).rewardedInterstitialId, "ri");
}

}  // namespace
}  // namespace Ads::Data
