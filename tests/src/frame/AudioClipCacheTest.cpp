/*
 * Checks that AudioClipCache gives out one clip object per file and remembers failures as well.
 * The fixture fills a real folder with a short effect, a longer track and a file that is no sound,
 * then offers it through the extra folder of Resources. Its destructor undoes that and forgets the
 * decoded clips, so later tests in the same process do not meet them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"
#include "src/frame/AudioClipCache.h"
#include "support/LogCapture.h"
#include "support/WavFile.h"

namespace Core::Audio {
namespace {

class AudioClipCacheTest : public ::testing::Test {
protected:
    AudioClipCacheTest()
        : _folder(std::filesystem::temp_directory_path() / ("clip-cache-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder / "sounds");
        std::filesystem::create_directories(_folder / "music");
        // Overwriting lets the setup succeed even if an earlier run left a folder of the same
        // name.
        std::filesystem::copy_file(TestSupport::WriteWav("clip-cache-click.wav", 0.25), _folder / "sounds/Click.wav",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(TestSupport::WriteWav("clip-cache-track.wav", 2.0), _folder / "music/Track.wav",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(_folder / "sounds/Broken.wav") << "not a sound";
        Engine::Resources::SetExtraFolder(_folder);
    }
    ~AudioClipCacheTest() override {
        // Withdrawn before the files are deleted, so Resources does not keep pointing at a folder
        // that is gone.
        Engine::Resources::SetExtraFolder(std::nullopt);
        Engine::AudioClip::ForgetDecoded();
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder;
    Engine::Testing::LogCapture _log;
};

TEST_F(AudioClipCacheTest, EachFileIsReadOnceAndOneThatCannotBeReadIsNamedOnce) {
    AudioClipCache clips;
    const auto click = clips.Get("sounds/Click.wav");
    ASSERT_NE(click, nullptr);
    // Pointer equality: the second request must return the same object, not an equal clip.
    EXPECT_EQ(clips.Get("sounds/Click.wav"), click);
    const auto track = clips.GetMusic("music/Track.wav");
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsStreamed());
    EXPECT_EQ(clips.GetMusic("music/Track.wav"), track);

    EXPECT_EQ(clips.Get("sounds/Broken.wav"), nullptr);
    EXPECT_EQ(clips.Get("sounds/Broken.wav"), nullptr);
    EXPECT_EQ(_log.LinesAt(Engine::LogLevel::Error).size(), 1u) << "the broken file is named once";
    // Asked for after the error count, so that its own failure cannot disturb it.
    EXPECT_EQ(clips.Get("sounds/Missing.wav"), nullptr);
    // Click, track, broken and missing: failed files take an entry too, and repeated requests add
    // none.
    EXPECT_EQ(clips.Count(), 4u);
}

}  // namespace
}  // namespace Core::Audio
