#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// Where the game keeps its files, and the request to quit. Folders are created when first asked for.
class Application {
public:
    // $XDG_DATA_HOME/isomerge, else ~/.local/share/isomerge; the data folder when one is set.
    static std::filesystem::path persistentDataPath();
    // $XDG_CONFIG_HOME/isomerge, else ~/.config/isomerge; the data folder when one is set.
    static std::filesystem::path preferencesPath();
    // --data-dir: both folders become `folder`. An empty path goes back to the defaults.
    static void SetDataDirectory(const std::filesystem::path& folder);
    static std::optional<std::filesystem::path> DataDirectory() { return _dataDirectory; }

    // The folder of the running executable (resources are looked up beside it first).
    static std::filesystem::path executableDirectory();

    // Asks the frame loop to stop after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    static void ResetQuit() { _quitRequested = false; }

private:
    static std::filesystem::path Ensure(std::filesystem::path folder);

    static inline std::optional<std::filesystem::path> _dataDirectory;
    static inline bool _quitRequested = false;
};

}  // namespace Engine
