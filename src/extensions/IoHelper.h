#pragma once

#include <filesystem>

namespace Modules::CommonExtensions {

class IoHelper {
public:
    IoHelper() = delete;

    // Deletes a folder with everything in it, read-only files included. A link inside is removed as a link: what it
    // points at, wherever that is, stays. Reports instead of throwing: false (and a log line) when something is left.
    static bool DeleteDirectory(const std::filesystem::path& path);
};

}  // namespace Modules::CommonExtensions
