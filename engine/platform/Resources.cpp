/*
 * Finds asset files by relative path across an ordered list of folders and reads them as text.
 * LoadText goes through PathOf, which turns a miss in Find into an exception; Find itself returns
 * nothing. Found paths are cached until the extra folder changes.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/BuildConfig.h"
#include "engine/platform/Application.h"

namespace Engine {
namespace {

// Resource paths stay inside the assets folders: no absolute path and no step up.
bool IsInsideAssets(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    // Whole path parts are compared, so "a/../b.json" is refused although it stays inside, while a
    // name like "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw: a missing or unreachable path simply counts as no
    // file.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::filesystem::path> Resources::SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (_extraFolder) folders.push_back(*_extraFolder);
    folders.push_back(Application::executableDirectory() / "assets");
    folders.push_back(std::filesystem::path(BuildConfig::BinaryDir) / "assets");
    folders.push_back(std::filesystem::path(BuildConfig::SourceDir) / "assets");
    return folders;
}

void Resources::SetExtraFolder(std::optional<std::filesystem::path> folder) {
    _extraFolder = std::move(folder);
    // A cached path may come from a folder that no longer wins, so each lookup starts over.
    _found.clear();
}

std::optional<std::filesystem::path> Resources::Find(const std::string& relativePath) {
    if (const auto known = _found.find(relativePath); known != _found.end()) return known->second;
    const std::filesystem::path relative(relativePath);
    if (!IsInsideAssets(relative)) return std::nullopt;
    // Folders are the outer loop: "x.json" in an earlier folder beats an exact "x" in a later one.
    // A miss is not cached, so a file added later is still found.
    for (const auto& folder : SearchFolders()) {
        const auto exact = folder / relative;
        // Not by has_extension(): the names of typed records are dotted ("RemoteConfigs/Core.Setting").
        for (const char* extension : {"", ".json", ".txt"}) {
            auto candidate = exact;
            // Appends to the name itself, giving "Core.Setting.json"; replace_extension would give
            // "Core.json".
            candidate += extension;
            if (IsFile(candidate)) return _found[relativePath] = candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path Resources::PathOf(const std::string& relativePath) {
    if (auto found = Find(relativePath)) return *found;
    throw ResourceNotFound("resource not found: " + relativePath);
}

std::string Resources::LoadText(const std::string& relativePath) {
    const auto path = PathOf(relativePath);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceNotFound("resource cannot be read: " + relativePath + " (" + path.string() + ")");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Engine
