/*
 * Checks an audio source's playback timing, one-shots, looping and volume limits without a sound
 * device, and that unreadable sound files are refused. The fixture puts a source into a test
 * scene; the tests write short WAV files and move engine time on with Advance, so nothing waits in
 * real time. The last test works on files alone and needs no fixture.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"
#include "support/WavFile.h"

using namespace Engine;
using TestSupport::WriteWav;

namespace {

// In steps of a tenth of a second.
void Advance(double seconds) {
    // Rounded, not truncated, so a product that lands just under a whole number does not lose a
    // step. 0.4 seconds make 4 steps.
    const auto steps = static_cast<int>(std::lround(seconds * 10.0));
    for (int i = 0; i < steps; ++i) Time::Advance(0.1f);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { AudioDevice::Install(nullptr); }  // no device: the silent one
    TestSupport::TouchScene scene;
    // Has to stay below the scene, since members are initialised in order and this one is created
    // inside it.
    AudioSource& source = scene.Create("Audio").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutDeviceAClipReportsPlayingForItsLength) {
    const auto clip = AudioClip::Load(WriteWav("iso-half.wav", 0.5));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5, 1e-6);
    EXPECT_FALSE(source.isPlaying());
    source.clip = clip;
    source.SetMute(true);  // a muted source plays on, silently
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 0.4 seconds into a clip of 0.5 it still plays; 0.2 more makes 0.6, past its end. Neither
    // check falls on 0.5 itself, where rounding would decide.
    Advance(0.4);
    EXPECT_TRUE(source.isPlaying());
    Advance(0.2);
    EXPECT_FALSE(source.isPlaying());
    source.Play();  // from the beginning again
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotCountAsTheMainClip) {
    const auto shot = AudioClip::Load(WriteWav("iso-shot.wav", 0.3));
    ASSERT_TRUE(shot);
    source.PlayOneShot(shot);
    // The first shot ends at 0.3 seconds and the second, started at 0.2, at 0.5. The checks at
    // 0.2, 0.4 and 0.6 therefore find two, one and none.
    Advance(0.2);
    source.PlayOneShot(shot);
    EXPECT_EQ(source.PlayingOneShots(), 2);
    EXPECT_FALSE(source.isPlaying());
    Advance(0.2);
    EXPECT_EQ(source.PlayingOneShots(), 1);
    Advance(0.2);
    EXPECT_EQ(source.PlayingOneShots(), 0);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedAndVolumeIsClamped) {
    source.clip = AudioClip::Load(WriteWav("iso-loop.wav", 0.1));
    source.loop = true;
    source.Play();
    // Ten times the clip's length, so a source that did not loop would have stopped long before.
    Advance(1.0);
    EXPECT_TRUE(source.isPlaying());
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST(WavInfo, DamagedOrForeignFilesAreRejected) {
    const auto dir = std::filesystem::temp_directory_path();
    // From an empty file and plain text to a RIFF header alone and a data chunk with no format
    // chunk. The last two give their length explicitly, because they contain zero bytes at which a
    // plain literal would be cut off.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"iso-empty.wav", ""},
        {"iso-text.wav", "hello, this is not a sound"},
        {"iso-riff-only.wav", std::string("RIFF\x10\0\0\0WAVE", 12)},
        {"iso-no-format.wav", std::string("RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd", 24)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before it is read back.
        std::ofstream((dir / c.name).string(), std::ios::binary) << c.bytes;
        EXPECT_FALSE(WavInfo::Read((dir / c.name).string()));
    }
    EXPECT_FALSE(WavInfo::Read((dir / "iso-does-not-exist.wav").string()));
    // Loading a bad file gives a null clip and does not throw.
    EXPECT_EQ(AudioClip::Load((dir / "iso-text.wav").string()), nullptr);
}

}  // namespace
