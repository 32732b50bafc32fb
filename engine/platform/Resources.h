#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class ResourceNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's assets by path relative to assets/: looked up beside the executable, then in the build folder (art and
// sound generated at build time), then in the source tree (the authored JSON). Where the exact file is missing, the
// path with ".json" or ".txt" added is tried, as resource paths are written without an extension.
class Resources {
public:
    static std::string LoadText(const std::string& relativePath);
    // The absolute path of a found resource, for the image and sound loaders.
    static std::filesystem::path PathOf(const std::string& relativePath);
    static std::optional<std::filesystem::path> Find(const std::string& relativePath);
    static std::vector<std::filesystem::path> SearchFolders();

    // Tests put their own folder first.
    static void SetExtraFolder(std::optional<std::filesystem::path> folder);

private:
    static inline std::optional<std::filesystem::path> _extraFolder;
    // Paths found before: templates look their pictures up each time they build, and the folders do not move.
    static inline std::map<std::string, std::filesystem::path> _found;
};

}  // namespace Engine
