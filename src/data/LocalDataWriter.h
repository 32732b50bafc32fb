#pragma once

#include "src/data/DataFolders.h"
#include "src/data/ILocalDataWriter.h"

namespace Core::Data {

// The file system under the base folders. Errors are logged, never thrown, except where noted.
class LocalDataWriter final : public ILocalDataWriter {
public:
    explicit LocalDataWriter(DataFolders folders);

    // The base folder of the type followed directly by path; an unknown type throws std::out_of_range.
    std::string FullPath(std::string_view path, PathType pathType) const;

    // Written to a side file and renamed over the old one, so a crash mid-write never leaves a torn save.
    bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> data, PathType pathType) override;
    void WriteAllText(std::string_view path, std::string_view text, PathType pathType) override;
    Engine::Bytes ReadAllBytes(std::string_view path, PathType pathType) override;
    std::string ReadAllText(std::string_view path, PathType pathType) override;

    void CreateDirectory(std::string_view path, PathType pathType) override;
    void DeleteDirectory(std::string_view path, PathType pathType) override;
    void Delete(std::string_view path, PathType pathType) override;
    bool DirectoryExists(std::string_view path, PathType pathType) override;
    bool FileExists(std::string_view path, PathType pathType) override;
    std::vector<std::string> GetFiles(std::string_view path, PathType pathType) override;
    std::vector<FileInformation> GetFileInfos(std::string_view path, PathType pathType) override;
    std::vector<std::string> GetFileNames(std::string_view path, std::string_view filter, PathType pathType) override;

    // Puts data in place of the file at full through a synced side file, so a power cut leaves the old file or the
    // new one. Throws std::system_error naming the path, with the system's reason as its code; the side file is
    // gone then.
    static bool ReplaceFile(const std::string& full, std::span<const std::uint8_t> data);

private:
    bool ExistingFolder(std::string_view path, PathType pathType, std::string& full) const;

    DataFolders _folders;
};

}  // namespace Core::Data
