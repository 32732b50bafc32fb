#include "src/data/LocalDataWriter.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "src/data/Utf16Text.h"

namespace Core::Data {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view MissingPath = "The specified path does not exist: ";
constexpr std::uint8_t Utf8Bom[] = {0xEF, 0xBB, 0xBF};

// Runs a file operation that must not throw: a failure is logged with its own message and the caller goes on.
template <typename Operation>
bool Guarded(const char* name, Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(name) + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(std::string(name) + " failed");
    }
    return false;
}

// What lies at a path, never thrown: a path that cannot be looked at (a symlink loop, a folder without search
// permission) is logged and counted as present but unusable, so a save slot there is treated as damaged, not missing.
enum class Entry { Missing, File, Folder, Unusable };

Entry Inspect(const std::string& full) {
    std::error_code error;
    const fs::file_status status = fs::status(full, error);
    // Nothing there, or a link to nothing: missing (the error code is set then too).
    if (status.type() == fs::file_type::not_found) return Entry::Missing;
    if (!error && fs::is_regular_file(status)) return Entry::File;
    if (!error && fs::is_directory(status)) return Entry::Folder;
    Engine::Log::Error("Cannot use " + full + ": " + (error ? error.message() : std::string("not a file or folder")));
    return Entry::Unusable;
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// The regular files directly in a folder; a folder or entry that cannot be read is logged and skipped.
template <typename Visit>
void ForEachFile(const std::string& full, Visit&& visit) {
    std::error_code error;
    fs::directory_iterator it(full, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code entryError;
        if (it->is_regular_file(entryError) && !entryError) visit(*it);
    }
    if (error) Engine::Log::Error("Cannot list " + full + ": " + error.message());
}

}  // namespace

LocalDataWriter::LocalDataWriter(DataFolders folders) : _folders(std::move(folders)) {}

std::string LocalDataWriter::FullPath(std::string_view path, PathType pathType) const {
    const std::string* base = nullptr;
    switch (pathType) {
        case PathType::Persistent:
            base = &_folders.Persistent;
            break;
        case PathType::Cash:
            base = &_folders.Cash;
            break;
        case PathType::Streaming:
            base = &_folders.Streaming;
            break;
        case PathType::Application:
            base = &_folders.Application;
            break;
        case PathType::Console:
            base = &_folders.Console;
            break;
    }
    if (!base) {
        throw std::out_of_range("No save folder for pathType " + std::to_string(static_cast<int>(pathType)));
    }
    return *base + std::string(path);
}

bool LocalDataWriter::ReplaceFile(const std::string& full, std::span<const std::uint8_t> data) {
    const std::string temporary = full + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("Could not create", temporary);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
            ThrowErrno("Could not write", temporary);
        }
        done += static_cast<std::size_t>(written);
    }
    // The data reaches the disk before the rename can, so a power cut leaves the old file or the new, never an
    // empty one under the new name.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("Could not write", temporary);
    }
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        ThrowErrno("Could not write", temporary);
    }
    if (std::rename(temporary.c_str(), full.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("Could not replace", full);
    }
    // And the rename itself is made durable through the folder. A failure here loses nothing already written.
    const std::string folder = fs::path(full).parent_path().string();
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        if (::fsync(dir) != 0)
            Engine::Log::Warning("Could not sync the folder " + folder + ": " + std::strerror(errno));
        ::close(dir);
    }
    return true;
}

bool LocalDataWriter::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> data, PathType pathType) {
    return Guarded("WriteAllBytes", [&] { ReplaceFile(FullPath(path, pathType), data); });
}

void LocalDataWriter::WriteAllText(std::string_view path, std::string_view text, PathType pathType) {
    const std::string full = FullPath(path, pathType);
    Guarded("WriteAllText", [&] {
        Engine::Bytes bytes(std::begin(Utf8Bom), std::end(Utf8Bom));
        bytes.insert(bytes.end(), text.begin(), text.end());
        ReplaceFile(full, bytes);
    });
}

Engine::Bytes LocalDataWriter::ReadAllBytes(std::string_view path, PathType pathType) {
    Engine::Bytes bytes;
    Guarded("ReadAllBytes", [&] {
        const std::string full = FullPath(path, pathType);
        // Only a regular file: opening a pipe or a device could block the game for good.
        if (Inspect(full) != Entry::File) throw std::runtime_error("Could not open " + full);
        std::ifstream in(full, std::ios::binary);
        if (!in) throw std::runtime_error("Could not open " + full);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            bytes.clear();
            throw std::runtime_error("Could not read " + full);
        }
    });
    return bytes;
}

std::string LocalDataWriter::ReadAllText(std::string_view path, PathType pathType) {
    const std::string full = FullPath(path, pathType);
    if (Inspect(full) != Entry::File) {
        Engine::Log::Error(std::string(MissingPath) + full);
        return {};
    }
    std::ifstream in(full, std::ios::binary);
    const Engine::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Utf16Text::DecodeWithBom(bytes);
}

void LocalDataWriter::CreateDirectory(std::string_view path, PathType pathType) {
    Guarded("CreateDirectory", [&] {
        const std::string full = FullPath(path, pathType);
        if (Inspect(full) == Entry::Folder) return;
        std::error_code error;
        fs::create_directories(full, error);
        if (error) throw std::runtime_error("Could not create " + full + ": " + error.message());
    });
}

void LocalDataWriter::DeleteDirectory(std::string_view path, PathType pathType) {
    Guarded("DeleteDirectory", [&] {
        const std::string full = FullPath(path, pathType);
        if (Inspect(full) != Entry::Folder) throw std::runtime_error(std::string(MissingPath) + full);
        std::error_code error;
        fs::remove_all(full, error);
        if (error) throw std::runtime_error("Could not delete " + full + ": " + error.message());
    });
}

void LocalDataWriter::Delete(std::string_view path, PathType pathType) {
    Guarded("Delete", [&] {
        const std::string full = FullPath(path, pathType);
        // The entry itself goes, a link that cannot be followed included.
        std::error_code error;
        fs::remove(full, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw std::runtime_error("Could not delete " + full + ": " + error.message());
    });
}

bool LocalDataWriter::DirectoryExists(std::string_view path, PathType pathType) {
    return Inspect(FullPath(path, pathType)) == Entry::Folder;
}

// Something that is there but cannot be read counts as a file, so the store reads it, fails and treats it as damaged.
bool LocalDataWriter::FileExists(std::string_view path, PathType pathType) {
    const Entry entry = Inspect(FullPath(path, pathType));
    return entry == Entry::File || entry == Entry::Unusable;
}

bool LocalDataWriter::ExistingFolder(std::string_view path, PathType pathType, std::string& full) const {
    full = FullPath(path, pathType);
    if (Inspect(full) == Entry::Folder) return true;
    Engine::Log::Error(std::string(MissingPath) + full);
    return false;
}

std::vector<std::string> LocalDataWriter::GetFiles(std::string_view path, PathType pathType) {
    std::vector<std::string> files;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return files;
    ForEachFile(full, [&files](const fs::directory_entry& entry) { files.push_back(entry.path().string()); });
    return files;
}

std::vector<FileInformation> LocalDataWriter::GetFileInfos(std::string_view path, PathType pathType) {
    std::vector<FileInformation> infos;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return infos;
    ForEachFile(full, [&infos](const fs::directory_entry& entry) {
        std::error_code error;
        const auto size = entry.file_size(error);
        const auto time = entry.last_write_time(error);
        if (!error) infos.push_back({entry.path().filename().string(), entry.path().string(), size, time});
    });
    return infos;
}

std::vector<std::string> LocalDataWriter::GetFileNames(std::string_view path, std::string_view filter,
                                                       PathType pathType) {
    std::vector<std::string> names;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return names;
    const std::string pattern(filter);
    ForEachFile(full, [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(entry.path().stem().string());
    });
    return names;
}

}  // namespace Core::Data
