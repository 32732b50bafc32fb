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

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

LocalDataWriter::LocalDataWriter(DataFolders folders) : _folders(std::move(folders)) {}

std::string LocalDataWriter::FullPath(std::string_view path, PathType pathType) const {
    const std::string* base = nullptr;
    switch (pathType) {
        case PathType::Persistent: base = &_folders.Persistent; break;
        case PathType::Cash: base = &_folders.Cash; break;
        case PathType::Streaming: base = &_folders.Streaming; break;
        case PathType::Application: base = &_folders.Application; break;
        case PathType::Console: base = &_folders.Console; break;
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
    if (!fs::is_regular_file(full)) {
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
        if (!fs::is_directory(full)) fs::create_directories(full);
    });
}

void LocalDataWriter::DeleteDirectory(std::string_view path, PathType pathType) {
    Guarded("DeleteDirectory", [&] {
        const std::string full = FullPath(path, pathType);
        if (!fs::is_directory(full)) throw std::runtime_error(std::string(MissingPath) + full);
        fs::remove_all(full);
    });
}

void LocalDataWriter::Delete(std::string_view path, PathType pathType) {
    Guarded("Delete", [&] {
        const std::string full = FullPath(path, pathType);
        if (fs::exists(full)) fs::remove(full);
    });
}

bool LocalDataWriter::DirectoryExists(std::string_view path, PathType pathType) {
    return fs::is_directory(FullPath(path, pathType));
}

bool LocalDataWriter::FileExists(std::string_view path, PathType pathType) {
    return fs::is_regular_file(FullPath(path, pathType));
}

bool LocalDataWriter::ExistingFolder(std::string_view path, PathType pathType, std::string& full) const {
    full = FullPath(path, pathType);
    if (fs::is_directory(full)) return true;
    Engine::Log::Error(std::string(MissingPath) + full);
    return false;
}

std::vector<std::string> LocalDataWriter::GetFiles(std::string_view path, PathType pathType) {
    std::vector<std::string> files;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return files;
    for (const auto& entry : fs::directory_iterator(full)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    return files;
}

std::vector<FileInformation> LocalDataWriter::GetFileInfos(std::string_view path, PathType pathType) {
    std::vector<FileInformation> infos;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return infos;
    for (const auto& entry : fs::directory_iterator(full)) {
        if (!entry.is_regular_file()) continue;
        infos.push_back({entry.path().filename().string(), entry.path().string(), entry.file_size(),
                         entry.last_write_time()});
    }
    return infos;
}

std::vector<std::string> LocalDataWriter::GetFileNames(std::string_view path, std::string_view filter,
                                                       PathType pathType) {
    std::vector<std::string> names;
    std::string full;
    if (!ExistingFolder(path, pathType, full)) return names;
    const std::string pattern(filter);
    for (const auto& entry : fs::directory_iterator(full)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(entry.path().stem().string());
    }
    return names;
}

}  // namespace Core::Data
