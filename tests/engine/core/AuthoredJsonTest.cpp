/*
 * Pins down how hand-written JSON is read: which values a typed read accepts, when its fallback
 * applies, and what the error says. Most tests parse a small text, run one read through RefusalOf
 * and look for a fragment of the message. The messages are part of the contract here, so rewording
 * one in AuthoredJson breaks these tests.
 */
#include "engine/core/AuthoredJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Engine::AuthoredJson;
using Json = AuthoredJson::Json;

namespace {

// The error a read throws, or "" when it reads.
template <typename Read>
std::string RefusalOf(Read&& read) {
    try {
        read();
    } catch (const AuthoredJson::Error& error) {
        return error.what();
    }
    return "";
}

TEST(AuthoredJson, AWholeNumberIsReadOnlyWhenTheFieldHoldsItExactly) {
    // The rows sit on both sides of the int range and of wholeness. 4.0 is accepted because its
    // value is whole. 4294967300 is 2^32 + 4, which a plain narrowing to 32 bits would turn into
    // 4, so it must be refused.
    const struct {
        const char* text;
        int read;  // when the refusal is empty
        const char* refusal;
    } cases[] = {
        {"4", 4, ""},
        {"-4", -4, ""},
        {"4.0", 4, ""},
        {"2147483647", 2147483647, ""},
        {"-2147483648", -2147483648, ""},
        {"4.5", 0, "Width is 4.5, not a whole number from -2147483648 to 2147483647"},
        {"4294967300", 0, "Width is 4294967300, not a whole number"},
        {"2147483648", 0, "Width is 2147483648, not"},
        {"-2147483649", 0, "Width is -2147483649, not"},
        {"1e10", 0, "Width is 10000000000.0, not"},
        {"1e300", 0, "Width is 1e+300, not"},
        {"2.2e36", 0, "Width is 2.2e+36, not"},
        {"18446744073709551615", 0, "Width is 18446744073709551615, not"},
        {"\"4\"", 0, "Width is \"4\", not"},
        {"true", 0, "Width is true, not"},
        {"[4]", 0, "Width is [4], not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json file = Json::parse(std::string(R"({"Width": )") + c.text + "}");
        // No accepted row expects -1, so a read that never assigned its result would show up.
        int read = -1;
        // The fallback is for absent fields: a present but unfit value must be refused, not
        // replaced by this 0.
        const std::string refusal = RefusalOf([&] { read = AuthoredJson::WholeNumber(file, "Width", 0); });
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(read, c.read);
        } else {
            // Matches a part of the message, which lets most rows stop at "not" while the 4.5 row
            // spells out the whole range.
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}

TEST(AuthoredJson, AnAbsentFieldGivesItsFallbackUnlessTheFileMustHaveIt) {
    const Json file = Json::parse(R"({"Null": null, "Columns": 0})");
    EXPECT_EQ(AuthoredJson::WholeNumber(file, "Width", 5), 5);
    // An explicit null counts as absent and gives the fallback too.
    EXPECT_EQ(AuthoredJson::WholeNumber(file, "Null", 5), 5);
    EXPECT_NE(RefusalOf([&] { AuthoredJson::RequiredWholeNumber(file, "Type"); }).find("Type is missing"),
              std::string::npos);
    // The last argument is the lowest value allowed. Columns is present as 0, so the fallback of 1
    // does not rescue it, and the message names the narrowed range from 1.
    EXPECT_NE(RefusalOf([&] {
                  AuthoredJson::WholeNumber(file, "Columns", 1, 1);
              }).find("Columns is 0, not a whole number from 1 to 2147483647"),
              std::string::npos);
    EXPECT_NE(
        RefusalOf([] { AuthoredJson::WholeNumber(Json::parse("[1]"), "Width", 0); }).find("is [1], not an object"),
        std::string::npos);
}

TEST(AuthoredJson, OtherKindsAreRefusedNamingTheFieldAndTheValue) {
    // Each field but ratio holds a near miss: 1e300 is a number but beyond a float, and 1 is not
    // taken for true.
    const Json file = Json::parse(R"({"big": 1e300, "text": 3, "flag": 1, "ratio": 0.25})");
    EXPECT_FLOAT_EQ(AuthoredJson::Number(file, "ratio", 0.0f), 0.25f);
    EXPECT_NE(RefusalOf([&] { AuthoredJson::Number(file, "big", 0.0f); }).find("big is 1e+300, not a number a float"),
              std::string::npos);
    EXPECT_NE(RefusalOf([&] { AuthoredJson::Text(file, "text", {}); }).find("text is 3, not a text"),
              std::string::npos);
    EXPECT_NE(RefusalOf([&] { AuthoredJson::Flag(file, "flag", false); }).find("flag is 1, not true or false"),
              std::string::npos);
}

TEST(AuthoredJson, AnErrorInsideListsAndObjectsNamesTheWholePath) {
    const Json file = Json::parse(R"({"GameConfig": {"CustomTiles": [{"x": 1}, {"x": 4.5}], "Boosters": [1, "two"]}})");
    const Json& config = file["GameConfig"];
    std::vector<int> xs;
    const std::string tile = RefusalOf([&] {
        // The path grows from the outside in: Within gives GameConfig, ForEach adds
        // CustomTiles[1], and the failing read adds x.
        AuthoredJson::Within("GameConfig", [&] {
            AuthoredJson::ForEach(config, "CustomTiles",
                                  [&](const Json& t) { xs.push_back(AuthoredJson::WholeNumber(t, "x", 0)); });
        });
    });
    EXPECT_NE(tile.find("GameConfig.CustomTiles[1].x is 4.5"), std::string::npos) << tile;
    // The first tile was read before the second one failed, so the 1 stays: an error does not undo
    // the work of earlier elements.
    EXPECT_EQ(xs, std::vector<int>{1});
    const std::string booster = RefusalOf([&] {
        // WholeNumberOf reads the element itself, not a field of it; with an empty name the path
        // ends at the index.
        AuthoredJson::ForEach(config, "Boosters", [](const Json& b) { (void)AuthoredJson::WholeNumberOf(b, ""); });
    });
    EXPECT_NE(booster.find("Boosters[1] is \"two\""), std::string::npos) << booster;
    EXPECT_NE(RefusalOf([&] { AuthoredJson::ForEach(file, "GameConfig", [](const Json&) {}); }).find("not a list"),
              std::string::npos);
}

TEST(AuthoredJson, AHugeValueIsCutShortInTheMessage) {
    Json file = Json::object();
    file["Width"] = std::string(100000, 'x');
    // The value alone is 100000 characters long, so the limit holds only if the message shortens
    // it.
    EXPECT_LT(RefusalOf([&] { AuthoredJson::WholeNumber(file, "Width", 0); }).size(), 200u);
}

}  // namespace
