/*
 * Checks where the application keeps its data and preferences, and how authored assets are found
 * by path. The chosen data directory and the extra asset folder are static state, so tests set
 * them explicitly before use. A temporary folder from the test host stands for the home, data and
 * asset folders.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

using namespace Engine;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied before the change, because the pointer from getenv may not stay
    // valid after setenv. A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being left as an empty string.
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Application, FoldersFollowXdgThenHomeAndTheDataDirectoryMovesBoth) {
    Testing::TestHost host;  // a temporary folder to play in
    const auto& base = host.DataDir();
    // An empty path clears any chosen directory, so the environment decides.
    Application::SetDataDirectory({});
    {
        ScopedEnv home("HOME", base.c_str());
        ScopedEnv data("XDG_DATA_HOME", (base / "xdg-data").c_str());
        // The XDG rules count only absolute paths, so this one is passed over and the preferences
        // fall back to .config under HOME.
        ScopedEnv config("XDG_CONFIG_HOME", "relative/ignored");
        EXPECT_EQ(Application::persistentDataPath(), base / "xdg-data" / "isomerge");
        EXPECT_EQ(Application::preferencesPath(), base / ".config" / "isomerge");
        EXPECT_TRUE(std::filesystem::is_directory(base / ".config" / "isomerge")) << "created on demand";

        // A chosen directory is used as given, without the application's own folder name added.
        Application::SetDataDirectory(base / "chosen");
        EXPECT_EQ(Application::persistentDataPath(), base / "chosen");
        EXPECT_EQ(Application::preferencesPath(), base / "chosen");
    }
}

// A folder that cannot be made (a path through a regular file, no home at all) is said once and the game goes on.
TEST(Application, AnUncreatableFolderIsLoggedOnceAndDoesNotStopTheGame) {
    Testing::TestHost host;
    // The temporary stream closes at the end of the statement, leaving a regular file where a
    // parent folder would be needed, so creation below it fails.
    std::ofstream(host.DataDir() / "a-file") << "x";
    const std::filesystem::path through = host.DataDir() / "a-file" / "isomerge";
    Testing::LogCapture log;
    Application::SetDataDirectory(through);
    std::filesystem::path persistent;
    EXPECT_NO_THROW(persistent = Application::persistentDataPath());
    EXPECT_NO_THROW((void)Application::preferencesPath());
    EXPECT_EQ(persistent, through);
    // Both paths point to the same folder and both calls fail to make it, yet one error line is
    // logged.
    EXPECT_EQ(log.LinesAt(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress will not be saved"));
}

TEST(Resources, FindsAuthoredAssetsAndNamesAMissingPath) {
    Testing::TestHost host;
    const auto folder = host.DataDir() / "assets";
    std::filesystem::create_directories(folder / "RemoteConfigs");
    std::ofstream(folder / "RemoteConfigs" / "Core.Setting.json") << "{\"a\":1}";
    Resources::SetExtraFolder(folder);

    EXPECT_EQ(Resources::LoadText("RemoteConfigs/Core.Setting"), "{\"a\":1}") << "found without its extension";
    EXPECT_EQ(Resources::PathOf("RemoteConfigs/Core.Setting.json"), folder / "RemoteConfigs" / "Core.Setting.json");
    // The first path leads back to the file that was just found, so it is refused for climbing out
    // of the folder and not for being absent. The others are an absolute path and a plain miss.
    for (const char* outside : {"../assets/RemoteConfigs/Core.Setting.json", "/etc/hostname", "Missing/Thing"}) {
        SCOPED_TRACE(outside);
        try {
            Resources::LoadText(outside);
            ADD_FAILURE() << "expected ResourceNotFound";
        } catch (const ResourceNotFound& e) {
            EXPECT_NE(std::string(e.what()).find(outside), std::string::npos);
        }
    }
    // Takes the folder out of the static state before the host goes away, so later tests do not
    // search it.
    Resources::SetExtraFolder(std::nullopt);
}

}  // namespace
