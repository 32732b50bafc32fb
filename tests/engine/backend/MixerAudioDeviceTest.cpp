// The mixer on SDL's dummy audio driver, which plays in real time without a sound card.
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"
#include "support/WavFile.h"

using namespace Engine;
using TestSupport::WriteWav;

namespace {

// The music tests take their files from here; they differ in name and length alone.
std::string Plain(const std::string& name, double seconds) {
    return WriteWav(name, seconds, 8000, 2, false);
}

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto mixer = MixerAudioDevice::Open();
        // With no mixer nothing is installed, and the test body is skipped.
        if (!mixer) GTEST_SKIP() << "no audio device opens here";
        AudioDevice::Install(std::move(mixer));
    }
    // Drops the mixer. The effects test has already done so in its body, so a second call with
    // null has to be harmless.
    void TearDown() override { AudioDevice::Install(nullptr); }

    // Waits in real time, as the device plays, for at most two seconds.
    static bool WaitUntil(const std::function<bool()>& condition) {
        // 200 waits of 10 ms make the two seconds. The condition is tested before each wait and
        // once more after the loop, so a change during the last wait still counts.
        for (int i = 0; i < 200 && !condition(); ++i) SDL_Delay(10);
        return condition();
    }

    TestSupport::TouchScene scene;
};

TEST_F(MixerAudioDeviceTest, EffectsAreDecodedOncePerProcessAndFreedBeforeTheMixerCloses) {
    const std::string path = WriteWav("iso-mixer-effect.wav", 0.05);
    const auto first = AudioClip::Load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetPayload(), nullptr);
    EXPECT_EQ(AudioClip::Load(path), first);

    // Uninstalls the device while the clip is still held, the order in which a payload could
    // outlive its mixer.
    AudioDevice::Install(nullptr);
    EXPECT_EQ(first->GetPayload(), nullptr);  // its samples went with the mixer, though the clip is still held
    // The old clip is still alive, so a different pointer proves a fresh load and not a reused
    // address.
    EXPECT_NE(AudioClip::Load(path), first);
}

TEST_F(MixerAudioDeviceTest, MusicStreamsOneTrackAtATimeAndStopsWithTheScene) {
    // The first track is short enough to end within WaitUntil's limit; the second, at five
    // seconds, outlasts the checks made on it.
    const auto track = AudioClip::LoadMusic(Plain("iso-mixer-track.wav", 0.1));
    const auto next = AudioClip::LoadMusic(Plain("iso-mixer-next.wav", 5.0));
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsStreamed());
    EXPECT_EQ(track->GetPayload(), nullptr);  // nothing decoded up front

    GameObject& object = scene.Create("Music");
    auto& music = object.AddComponent<AudioSource>();
    music.clip = track;
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(WaitUntil([&] { return !music.isPlaying(); })) << "a track that does not loop ends";

    auto& other = scene.Create("Other").AddComponent<AudioSource>();
    other.clip = track;
    // Looping keeps this source from ending by itself, so when it falls silent below, the new
    // track is the cause.
    other.loop = true;
    other.Play();
    music.clip = next;
    music.Play();
    EXPECT_FALSE(other.isPlaying()) << "one music stream: the new track replaces the old";
    EXPECT_TRUE(music.isPlaying());

    GameObject::Destroy(&object);
    // The check on the music comes after the frame in which the object was destroyed has been
    // finished.
    scene.EndFrame();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioDeviceTest, ALoopingTrackPlaysOnPastItsEnd) {
    auto& music = scene.Create("Music").AddComponent<AudioSource>();
    music.clip = AudioClip::LoadMusic(Plain("iso-mixer-loop.wav", 0.05));
    music.loop = true;
    music.Play();
    // Four times the length of the 0.05 s track, so a track played once would have ended by now.
    SDL_Delay(200);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
