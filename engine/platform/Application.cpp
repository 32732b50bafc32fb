#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/platform/PlayerPrefs.h"

namespace Engine {
namespace {

constexpr const char* GameFolder = "isomerge";

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("no home folder: set HOME or use --data-dir");
}

// An XDG variable counts only when it holds an absolute path, as the XDG rules say.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') return std::filesystem::path(value) / GameFolder;
    return Home() / fallbackBelowHome / GameFolder;
}

}  // namespace

std::filesystem::path Application::Ensure(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create the folder " + folder.string() + ": " + error.message());
    return folder;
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
