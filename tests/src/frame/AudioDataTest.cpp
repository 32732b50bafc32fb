/*
 * Checks how AudioData is built from JSON, first with the project's own asset and then with a
 * small inline document holding a clip that fails and an empty list. The loaders are lambdas that
 * make clips from names alone, so no audio file is read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/BuildConfig.h"
#include "src/frame/AudioData.h"

namespace Core::Audio {
namespace {

// Effects and tracks go through their own loaders (tracks are streamed, effects decoded).
TEST(AudioData, TheAssetCoversEverySoundAndBothThemes) {
    // Built from the source folder, so the working directory of the test does not matter.
    std::ifstream file(std::filesystem::path(Engine::BuildConfig::SourceDir) / "assets/AudioData.json");
    ASSERT_TRUE(file);
    // The second loader puts "track " before the name, so the names checked at the end show which
    // loader handled which list.
    const AudioData data = AudioData::FromJson(
        nlohmann::ordered_json::parse(file),
        [](const std::string& name) { return std::make_shared<Engine::AudioClip>(name, 1.0); },
        [](const std::string& name) { return std::make_shared<Engine::AudioClip>("track " + name, 1.0); });
    std::set<int> sounds;
    for (const SoundClip& clip : data.soundClips) {
        EXPECT_FALSE(clip.audioClip.empty()) << static_cast<int>(clip.sound);
        sounds.insert(static_cast<int>(clip.sound));
    }
    // The set drops duplicates and sorts, so fifteen distinct numbers with 1 as the lowest and 15
    // as the highest mean that none between them is absent.
    EXPECT_EQ(sounds.size(), 15u);
    EXPECT_EQ(*sounds.begin(), 1);
    EXPECT_EQ(*sounds.rbegin(), 15);
    ASSERT_EQ(data.theme.size(), 2u);
    for (const ThemeClip& theme : data.theme) EXPECT_GE(theme.audioClip.size(), 2u);
    EXPECT_EQ(data.soundClips[0].audioClip[0]->Name(), "sounds/UnitMerge.wav");
    EXPECT_EQ(data.theme[0].audioClip[0]->Name(), "track music/ClassicGameBackgroundTheme/0.wav");
}

TEST(AudioData, AClipThatDoesNotLoadKeepsItsPlaceEmpty) {
    const auto json = nlohmann::ordered_json::parse(
        R"({"soundClips":[{"sound":1,"audioClip":["a.wav","missing.wav"]}],"theme":[{"sound":2,"audioClip":[]}]})");
    const AudioData data = AudioData::FromJson(json, [](const std::string& name) {
        return name == "missing.wav" ? nullptr : std::make_shared<Engine::AudioClip>(name, 1.0);
    });
    ASSERT_EQ(data.soundClips.size(), 1u);
    // Stops the test before the element below is read. The null stays at index 1, so positions
    // still match those in the JSON.
    ASSERT_EQ(data.soundClips[0].audioClip.size(), 2u);
    EXPECT_EQ(data.soundClips[0].audioClip[1], nullptr);
    EXPECT_EQ(data.theme[0].sound, Theme::MissionGameBackgroundTheme);
    EXPECT_TRUE(data.theme[0].audioClip.empty());
}

}  // namespace
}  // namespace Core::Audio
