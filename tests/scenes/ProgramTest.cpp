// The program itself, run as the player or a script would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/BuildConfig.h"
#include "engine/render/Texture.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

namespace fs = std::filesystem;

// Runs the program with these arguments and waits for it; its exit status, or -1 when it did not end normally.
int RunProgram(const std::vector<std::string>& arguments,
               const fs::path& executable = fs::path(Engine::BuildConfig::BinaryDir) / "isomerge") {
    std::vector<char*> argv;
    std::string program = executable.string();
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(Engine::BuildConfig::BinaryDir) / "isomerge")) GTEST_SKIP() << "isomerge not built";
        if (!fs::exists(fs::path(Engine::BuildConfig::BinaryDir) / "assets" / "manifest.json"))
            GTEST_SKIP() << "generated art not built";
        _folder = fs::temp_directory_path() / ("isomerge-program-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    fs::path _folder;
};

TEST_F(ProgramTest, AHeadlessRunSavesAScreenshotOfTheBoard) {
    const struct {
        const char* window;
        Engine::Vector2Int size;
    } cases[] = {{"540x960", {540, 960}}, {"960x540", {960, 540}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const fs::path picture = _folder / (std::string("board-") + c.window + ".png");
        ASSERT_EQ(RunProgram({"--headless", "--frames", "30", "--window", c.window, "--data-dir",
                              (_folder / "data").string(), "--screenshot", picture.string()}),
                  0);
        ASSERT_TRUE(fs::exists(picture));
        fs::copy_file(picture, TestSupport::Screenshot::OutputPath(picture.filename().string()),
                      fs::copy_options::overwrite_existing);
        const auto frame = Engine::SdlImages::Load(picture.string());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Width(), c.size.x);
        EXPECT_EQ(frame->Height(), c.size.y);
        // The board fills the middle of the screen: most of a box around the centre is not the empty sky.
        const Engine::Color sky = Engine::Color::FromRgba8(49, 77, 121);
        const Engine::Vector2 centre{c.size.x * 0.5f, c.size.y * 0.5f};
        const Engine::Vector2 half{c.size.x * 0.1f, c.size.y * 0.1f};
        const int boxPixels = static_cast<int>(half.x * 2) * static_cast<int>(half.y * 2);
        EXPECT_LT(TestSupport::Screenshot::CountNear(*frame, centre - half, centre + half, sky, 0.02f), boxPixels / 4);
    }
}

// A start that throws (here: an authored collection list that names no collection, so the collections holder cannot
// pick its default) ends with the error, exit status 1 and no crash; the holders made before it are shut down in
// order, so the registry write still pending is done under its own name and no file of a dead holder appears.
TEST_F(ProgramTest, AStartThatThrowsEndsWithItsErrorAndSoundSaves) {
    const fs::path bin = _folder / "bin";
    fs::create_directories(bin / "assets");
    fs::copy_file(fs::path(Engine::BuildConfig::BinaryDir) / "isomerge", bin / "isomerge");
    {
        std::ofstream list(bin / "assets" / "CollectionConfigHolder.json");
        list << R"({"configs":[]})";
    }
    const fs::path data = _folder / "data";
    ASSERT_EQ(RunProgram({"--headless", "--frames", "5", "--data-dir", data.string()}, bin / "isomerge"), 1);
    ASSERT_TRUE(fs::exists(data / "AppData" / "Registries.data"));
    for (const auto& entry : fs::directory_iterator(data / "AppData")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z]+[0-2]?\\.data"))) << name;
    }
}

// A data folder that cannot be made does not stop the game: it plays on, only without keeping its progress.
TEST_F(ProgramTest, AnUncreatableDataFolderStillPlays) {
    std::ofstream(_folder / "a-file") << "not a folder";
    EXPECT_EQ(RunProgram({"--headless", "--frames", "10", "--data-dir", (_folder / "a-file" / "data").string()}), 0);
}

}  // namespace
}  // namespace Scenes::Testing
