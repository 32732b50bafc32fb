/*
 * Checks how an AudioSystem steps through playlists, mutes and fades the theme, and plays effects,
 * with real audio sources on an object outside any scene. A Speakers fixture wires settings, two
 * sources and a small asset together, and the tests then read the sources back instead of
 * listening. Time moves only when a test calls PrefsFolder::Frame, which advances the clock and
 * runs the scheduler, so track changes and fades happen at known frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "tests/src/frame/PrefsFolder.h"

namespace Core::Audio {
namespace {

std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, double seconds = 1.0) {
    return std::make_shared<Engine::AudioClip>(name, seconds);
}

// An audio system on a detached object with its two sources and a small asset.
struct Speakers {
    // The sources and the asset are handed over before Constructor runs, so the system is complete
    // when it receives its settings.
    Speakers() {
        sounds = &object.AddComponent<Engine::AudioSource>();
        music = &object.AddComponent<Engine::AudioSource>();
        audio = &object.AddComponent<AudioSystem>();
        AudioData data;
        data.soundClips.push_back({Sound::UnitMerge, {Clip("merge-a", 0.5), Clip("merge-b", 0.5)}});
        data.theme.push_back({Theme::ClassicGameBackgroundTheme, {Clip("c0", 2.0), Clip("c1", 2.0), Clip("c2", 2.0)}});
        data.theme.push_back({Theme::MissionGameBackgroundTheme, {Clip("m0", 2.0), Clip("m1", 2.0)}});
        audio->SetEditorFields(std::move(data), sounds, music);
        audio->Constructor(settings);
    }
    // An empty string stands for a source without a clip, so a test can compare names without
    // checking for null first.
    std::string Track() const { return music->clip ? music->clip->Name() : ""; }

    // Declared first so the preferences folder is in place before the settings are built, and
    // removed last, after the object and the settings are gone.
    Testing::PrefsFolder prefs;
    ApplicationSettingManager settings;
    Engine::GameObject object{"Audio"};
    Engine::AudioSource* sounds = nullptr;
    Engine::AudioSource* music = nullptr;
    AudioSystem* audio = nullptr;
};

TEST(AudioSystem, WalksThePlaylistAsTracksEnd) {
    Speakers s;
    s.audio->PlayMusic(Theme::ClassicGameBackgroundTheme);
    std::vector<std::string> heard{s.Track()};
    // Four changes of 2 s tracks take about 8 s, or 80 frames of 0.1 s. The limit of 540 frames
    // merely ends the loop if the playlist gets stuck.
    for (int frame = 0; frame < 60 * 9 && heard.size() < 5; ++frame) {
        Testing::PrefsFolder::Frame(0.1f);
        // A name is noted when it differs from the last one, so the 20 or so frames of one track
        // leave a single entry.
        if (s.Track() != heard.back()) heard.push_back(s.Track());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"c0", "c1", "c2", "c0", "c1"}));

    s.audio->PlayMusic(Theme::MissionGameBackgroundTheme);
    EXPECT_EQ(s.Track(), "m0");
    // The mission list started at its own first track although the classic list was at c1. Asking
    // for the theme that is already on moves one further, from m0 to m1.
    s.audio->PlayMusic(Theme::MissionGameBackgroundTheme);
    EXPECT_EQ(s.Track(), "m1") << "the same theme again skips a track";
}

TEST(AudioSystem, MusicSwitchedOffStillPlaysMuted) {
    Speakers s;
    // Switched off before the music starts: the source must still run, so that unmuting later has
    // a playing track to reveal.
    s.settings.SetMusicEnable(false);
    s.audio->PlayMusic(Theme::ClassicGameBackgroundTheme);
    EXPECT_TRUE(s.music->isPlaying());
    EXPECT_TRUE(s.audio->IsMuteTheme());
    s.audio->SetThemeOn();
    EXPECT_FALSE(s.audio->IsMuteTheme());
}

TEST(AudioSystem, AFadeOutLeavesTheVolumeAtZeroAndUnmutingKeepsIt) {
    Speakers s;
    s.audio->SetThemeOff(2.0f);
    EXPECT_FALSE(s.audio->IsMuteTheme());
    // 25 frames of 0.1 s make 2.5 s, enough for the 2 s fade to finish; the mute comes at its end,
    // not at the call.
    for (int frame = 0; frame < 25; ++frame) Testing::PrefsFolder::Frame(0.1f);
    EXPECT_TRUE(s.audio->IsMuteTheme());
    EXPECT_FLOAT_EQ(s.music->volume(), 0.0f);
    // Unmuting without a fade does not restore the volume, so the source ends up unmuted yet
    // silent at 0.
    s.audio->SetThemeOn(0.0f);
    EXPECT_FALSE(s.audio->IsMuteTheme());
    EXPECT_FLOAT_EQ(s.music->volume(), 0.0f);

    s.audio->SetThemeOn(1.0f);
    s.audio->SetThemeOff(0.0f);  // stops the fade in without finishing it
    // 1.5 s is longer than the 1 s fade in, so a fade that was still running would have raised the
    // volume by now.
    for (int frame = 0; frame < 15; ++frame) Testing::PrefsFolder::Frame(0.1f);
    EXPECT_TRUE(s.audio->IsMuteTheme());
    EXPECT_FLOAT_EQ(s.music->volume(), 0.0f);
}

TEST(AudioSystem, EffectsFollowTheSoundSwitchUnlessForced) {
    Speakers s;
    s.settings.SetSoundEnable(false);
    s.audio->PlaySound(Sound::UnitMerge);
    EXPECT_EQ(s.sounds->PlayingOneShots(), 0);
    // This call ignores the sound switch, which is still off, so the count goes from 0 to 1.
    s.audio->PlaySoundWithMusicFading(Sound::UnitMerge);
    EXPECT_EQ(s.sounds->PlayingOneShots(), 1);
    s.settings.SetSoundEnable(true);
    // No frame passes between the two effects, so the first 0.5 s clip is still sounding and the
    // count reaches 2.
    s.audio->PlaySound(Sound::UnitMerge);
    EXPECT_EQ(s.sounds->PlayingOneShots(), 2) << "effects overlap";
    EXPECT_THROW(s.audio->PlaySound(Sound::Fireworks), std::runtime_error) << "no entry in the asset";
}

TEST(AudioSystem, ATrackThatDidNotLoadPlaysNothingAndStartsNoWatcher) {
    Speakers s;
    AudioData data;
    // A null clip stands for a track that failed to load. The entry exists, so this differs from a
    // missing entry, which throws.
    data.theme.push_back({Theme::ClassicGameBackgroundTheme, {nullptr}});
    data.soundClips.push_back({Sound::MenuClick, {nullptr}});
    s.audio->SetEditorFields(std::move(data), s.sounds, s.music);
    s.audio->PlayMusic(Theme::ClassicGameBackgroundTheme);
    EXPECT_FALSE(s.music->isPlaying());
    // A watcher would be a pending task; with no clip there is no end to wait for, so the
    // scheduler stays empty.
    EXPECT_EQ(Engine::TaskScheduler::Instance().PendingCount(), 0u);
    s.audio->PlaySound(Sound::MenuClick);
    EXPECT_EQ(s.sounds->PlayingOneShots(), 0);
}

// Tracks that end at once (zero length, or no free channel) move the playlist on one track per update step instead of
// recursing until the stack runs out; one watcher at a time.
TEST(AudioSystem, TracksThatCannotStartMoveOnOneStepAtATime) {
    Speakers s;
    AudioData data;
    data.theme.push_back({Theme::ClassicGameBackgroundTheme, {Clip("z0", 0.0), Clip("z1", 0.0), Clip("z2", 0.0)}});
    s.audio->SetEditorFields(std::move(data), s.sounds, s.music);
    s.audio->PlayMusic(Theme::ClassicGameBackgroundTheme);
    ASSERT_FALSE(s.music->isPlaying());
    std::vector<std::string> heard{s.Track()};
    for (int frame = 0; frame < 4; ++frame) {
        Testing::PrefsFolder::Frame(0.1f);
        heard.push_back(s.Track());
        // A second watcher would also move the list, so tracks would be skipped; the bound is
        // checked after each step to catch one piling up.
        EXPECT_LE(Engine::TaskScheduler::Instance().PendingCount(), 1u);
    }
    // The first watcher looks at once and skips z0; every later one waits a step first.
    EXPECT_EQ(heard, (std::vector<std::string>{"z1", "z2", "z0", "z1", "z2"}));
}

}  // namespace
}  // namespace Core::Audio
