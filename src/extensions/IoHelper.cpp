/*
 * Empties a folder and then removes it: the entries are listed first, files go before subfolders,
 * and each subfolder is handled by a recursive call. A failure does not stop the rest, but it
 * leaves this folder and its parents up to the first call in place, each logging its own line.
 */
#include "src/extensions/IoHelper.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Modules::CommonExtensions {
namespace fs = std::filesystem;

bool IoHelper::DeleteDirectory(const fs::path& path) {
    std::error_code error;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        // The entry's own status, not its target's: a link to a folder counts as a file and is not
        // descended into.
        const fs::file_status status = it->symlink_status(error);
        if (error) break;
        (fs::is_directory(status) ? folders : files).push_back(it->path());
    }
    bool deleted = !error;
    for (const auto& file : files) {
        std::error_code ignored;
        // Changing permissions follows links, so without this test a link's target would be
        // altered.
        if (!fs::is_symlink(fs::symlink_status(file, ignored)))
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
        std::error_code removing;
        if (!fs::remove(file, removing) || removing) deleted = false;
    }
    // The call stands left of && so that it still runs after an earlier failure.
    for (const auto& folder : folders) deleted = DeleteDirectory(folder) && deleted;
    std::error_code removing;
    if (deleted && (!fs::remove(path, removing) || removing)) deleted = false;
    if (!deleted)
        Engine::Log::Error("Could not delete the folder " + path.string() +
                           (error ? ": " + error.message() : std::string()));
    return deleted;
}

}  // namespace Modules::CommonExtensions
