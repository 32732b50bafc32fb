/*
 * Checks how the simulated ad network's settings are read, both from the shipped settings through
 * Load and from JSON written in the tests through FromJson. Valid input must land in the right
 * fields, a seed left out must be drawn afresh, and bad input must raise a SettingsError that
 * names the place and the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Settings.h"
#include "engine/services/ads/AdNetworkSettings.h"

namespace Engine::Ads {
namespace {

using Json = nlohmann::ordered_json;

TEST(AdNetworkSettings, TheShippedSettingsRead) {
    Settings::Reload();
    const AdNetworkSettings settings = AdNetworkSettings::Load();
    for (const AdFormat format : AllAdFormats) {
        // The reader accepts 0 for both values; the shipped settings are held to more, so that
        // each format has a real delay and some chance to fill.
        EXPECT_GT(settings.Format(format).loadDelayMs, 0) << AdFormatKey(format);
        EXPECT_GT(settings.Format(format).fillRate, 0.0) << AdFormatKey(format);
    }
}

// Without a seed of their own the shipped settings give every run its own fills and misses; one written in keeps the
// run the same each time.
TEST(AdNetworkSettings, EachRunDrawsItsOwnSeedUnlessTheSettingsNameOne) {
    Settings::Reload();
    // Each call has to draw its own seed, so two reads of the same settings differ.
    EXPECT_NE(AdNetworkSettings::Load().seed, AdNetworkSettings::Load().seed);
    // An empty object is valid input: a section may leave out its fields.
    EXPECT_NE(AdNetworkSettings::FromJson(Json::object()).seed, AdNetworkSettings::FromJson(Json::object()).seed);
    const Json pinned = Json::parse(R"({"seed": 4})");
    EXPECT_EQ(AdNetworkSettings::FromJson(pinned).seed, 4u);
    EXPECT_EQ(AdNetworkSettings::FromJson(pinned).seed, AdNetworkSettings::FromJson(pinned).seed);
}

TEST(AdNetworkSettings, ReadsEveryFieldAndTheFillFlagSetsAllFormats) {
    // The values all differ, so a field filled from the wrong key shows up below.
    auto settings = AdNetworkSettings::FromJson(Json::parse(R"({"seed": 9, "initializeDelayMs": 5, "showDelayMs": 6,
        "closeAfterMs": -1, "formats": {"rewarded": {"loadDelayMs": 7, "fillRate": 0.25, "loadFailureRate": 0.5,
        "showFailureRate": 0.75, "showErrorCode": 3, "lengthMs": 15000, "closableAfterMs": 3000}}})"));
    EXPECT_EQ(settings.seed, 9u);
    EXPECT_EQ(settings.initializeDelayMs, 5);
    EXPECT_EQ(settings.showDelayMs, 6);
    // The lowest value allowed here, where the delays start from 0.
    EXPECT_EQ(settings.closeAfterMs, -1);
    const AdFormatBehaviour& rewarded = settings.Format(AdFormat::Rewarded);
    EXPECT_EQ(rewarded.loadDelayMs, 7);
    // 0.25, 0.5 and 0.75 are exact in binary, so plain equality holds for these rates.
    EXPECT_EQ(rewarded.fillRate, 0.25);
    EXPECT_EQ(rewarded.loadFailureRate, 0.5);
    EXPECT_EQ(rewarded.showFailureRate, 0.75);
    EXPECT_EQ(rewarded.showErrorCode, 3);
    EXPECT_EQ(rewarded.lengthMs, 15000);
    EXPECT_EQ(rewarded.closableAfterMs, 3000);
    // Has to replace the 0.25 read for rewarded ads as well as the rates of the formats the JSON
    // did not name.
    settings.SetFillRate(0.0);
    for (const AdFormat format : AllAdFormats) EXPECT_EQ(settings.Format(format).fillRate, 0.0);
}

TEST(AdNetworkSettings, ABrokenSectionFailsWithTheFileAndTheValue) {
    // A section to read, and a part of the message it must fail with.
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             // The cases cover unknown names, numbers just or far outside their range, and a wrong
             // kind of value. A misspelt key such as 'fill' is an error and not ignored, and a
             // negative seed is refused as a kind, not as a range.
             Case{R"({"formats": {"video": {}}})", "settings.json: adNetwork.formats: unknown ad format 'video'"},
             Case{R"({"formats": {"banner": {"loadDelayMs": -5}}})",
                  "adNetwork.formats.banner.loadDelayMs: must be from 0"},
             Case{R"({"formats": {"rewarded": {"closableAfterMs": -1}}})",
                  "adNetwork.formats.rewarded.closableAfterMs: must be from 0"},
             Case{R"({"initializeDelayMs": -1})", "adNetwork.initializeDelayMs: must be from 0"},
             Case{R"({"closeAfterMs": -2})", "adNetwork.closeAfterMs: must be from -1"},
             Case{R"({"formats": {"banner": {"fillRate": 1.5}}})",
                  "adNetwork.formats.banner.fillRate: must be from 0 to 1"},
             Case{R"({"formats": {"banner": {"fill": 1}}})", "adNetwork.formats.banner: unknown key 'fill'"},
             Case{R"({"seed": -3})", "adNetwork.seed: is not a whole number"},
         }) {
        try {
            AdNetworkSettings::FromJson(Json::parse(c.json));
            // Reached only when FromJson returns. The failure is noted and the loop goes on to the
            // other cases; an exception of another type would leave the loop and fail the test.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const SettingsError& e) {
            // Looks for a part of the message, so text before or after it is allowed.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Engine::Ads
