/*
 * Checks the key-value store mostly through its file on disk. Tests write through PlayerPrefs or
 * plant a file, and some call Discard to drop what is in memory, so that the next read has to come
 * from the file. The fixture's host supplies the data directory, the frames and the log the checks
 * use.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/TestHost.h"

using namespace Engine;

namespace {

// Gives an empty string when the file is missing or empty. Parsing that as JSON throws, so a save
// that never happened fails the test.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    Testing::TestHost host;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("AmountLaunchApp", 3);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Ана");
    // Set and deleted before the save, so the key must not reach the file.
    PlayerPrefs::SetInt("Gone", 1);
    PlayerPrefs::DeleteKey("Gone");
    PlayerPrefs::Save();
    PlayerPrefs::Discard();  // the process ends: nothing in memory is left

    EXPECT_EQ(PlayerPrefs::GetInt("AmountLaunchApp"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ана");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(PlayerPrefs::FilePath(), host.DataDir() / PlayerPrefs::FileName);
}

TEST_F(PlayerPrefsTest, AChangeIsWrittenAtTheEndOfItsFrame) {
    host.RegisterScene("Empty", [](Scene&) {});
    host.Boot("Empty");
    PlayerPrefs::SetInt("MusicEnableSaveKey", 0);
    // Save is not called here: the step itself has to write the file.
    host.Step();
    const auto saved = nlohmann::json::parse(ReadAll(PlayerPrefs::FilePath()));
    EXPECT_EQ(saved.at("MusicEnableSaveKey"), 0);
}

TEST_F(PlayerPrefsTest, AValueOfAnotherKindCountsAsAbsent) {
    PlayerPrefs::SetString("Key", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Key", 2.5f), 2.5f);
    PlayerPrefs::SetInt("Key", 12);
    EXPECT_EQ(PlayerPrefs::GetInt("Key"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("Key", "none"), "none");
}

TEST_F(PlayerPrefsTest, AStoredNumberAnIntCannotHoldCountsAsAbsent) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next read. Cut to 32 bits, 4294967300 would read as 4; Low is one below the smallest int,
    // while Max and Min are the limits themselves.
    std::ofstream(host.DataDir() / PlayerPrefs::FileName)
        << R"({"Big": 4294967300, "Low": -2147483649, "Huge": 18446744073709551615, "Max": 2147483647, "Min": -2147483648})";
    PlayerPrefs::Discard();
    EXPECT_EQ(PlayerPrefs::GetInt("Big", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Low", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Huge", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("Min"), -2147483648);
}

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedAndReplacedByAnEmptyStore) {
    const auto file = host.DataDir() / PlayerPrefs::FileName;
    // The brackets balance, so this is well-formed JSON; only its depth of 200000 arrays can make
    // it count as damaged.
    const std::string nested = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (const std::string& damaged :
         {std::string("{\"AmountLaunchApp\": 3"), std::string("[1, 2]"), std::string("\x01\x02garbage"), nested}) {
        // Cut to 40 characters because the nested text is over 400000 long.
        SCOPED_TRACE(damaged.substr(0, 40));
        std::ofstream(file) << damaged;
        PlayerPrefs::Discard();
        // Cleared each round, so the error found below belongs to this file.
        host.Log().Clear();

        EXPECT_FALSE(PlayerPrefs::HasKey("AmountLaunchApp"));
        EXPECT_TRUE(host.Log().Contains(LogLevel::Error, "is damaged"));
        // No key was set, yet the file must be rewritten: replacing a damaged store counts as a
        // change.
        PlayerPrefs::SaveIfChanged();
        EXPECT_EQ(nlohmann::json::parse(ReadAll(file)), nlohmann::json::object());
    }
}

}  // namespace
