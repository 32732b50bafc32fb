#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace Engine {
namespace {

constexpr const char* GameFolder = "isomerge";

// Stands for a folder that cannot exist: nothing can ever be created below a device file, so every write there fails
// and is logged, and nothing lands in a folder the player did not choose.
const std::filesystem::path NoFolder = "/dev/null/isomerge";

// Empty when there is no home to be found.
std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

// An XDG variable counts only when it holds an absolute path, as the XDG rules say.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value == '/')
        return std::filesystem::path(value) / GameFolder;
    const std::filesystem::path home = Home();
    return home.empty() ? std::filesystem::path() : home / fallbackBelowHome / GameFolder;
}

}  // namespace

// A folder that cannot be made does not stop the game: it is said once in the log, and the game plays on without
// keeping its progress (every later write there fails and is logged).
std::filesystem::path Application::Ensure(std::filesystem::path folder) {
    static std::set<std::filesystem::path> reported;
    std::error_code error;
    std::string reason;
    if (folder.empty()) {
        reason = "no home folder (set HOME or use --data-dir)";
    } else if (std::filesystem::create_directories(folder, error); error) {
        reason = "cannot create the folder " + folder.string() + ": " + error.message();
    } else {
        return folder;
    }
    if (reported.insert(folder).second) Log::Error("Progress will not be saved: " + reason);
    return folder.empty() ? NoFolder : folder;
}

std::filesystem::path Application::persistentDataPath() {
    return Ensure(_dataDirectory ? *_dataDirectory : XdgFolder("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path Application::preferencesPath() {
    return Ensure(_dataDirectory ? *_dataDirectory : XdgFolder("XDG_CONFIG_HOME", ".config"));
}

void Application::SetDataDirectory(const std::filesystem::path& folder) {
    // Preferences read from the old folder must not be written into the new one.
    PlayerPrefs::Unload();
    if (folder.empty())
        _dataDirectory.reset();
    else
        _dataDirectory = std::filesystem::absolute(folder);
}

std::filesystem::path Application::executableDirectory() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace Engine
