/*
 * Adds folder handling, deletion, existence checks and listing to whole-file reads and writes, so
 * a record store can keep its files through one interface. Paths are relative throughout and need
 * a base folder type beside them.
 */
#pragma once

#include <vector>

#include "src/data/FileInformation.h"
#include "src/data/IDataWriter.h"

namespace Core::Data {

class ILocalDataWriter : public IDataWriter {
public:
    virtual void CreateDirectory(std::string_view path, PathType pathType) = 0;
    virtual void DeleteDirectory(std::string_view path, PathType pathType) = 0;
    virtual void Delete(std::string_view path, PathType pathType) = 0;
    virtual bool DirectoryExists(std::string_view path, PathType pathType) = 0;
    // LocalDataWriter also answers true for something present but unreadable, so true does not
    // promise a successful read.
    virtual bool FileExists(std::string_view path, PathType pathType) = 0;
    virtual std::vector<std::string> GetFiles(std::string_view path, PathType pathType) = 0;
    virtual std::vector<FileInformation> GetFileInfos(std::string_view path, PathType pathType) = 0;
    // Names without folder and extension of the files matching a wildcard filter ("*.data").
    virtual std::vector<std::string> GetFileNames(std::string_view path, std::string_view filter,
                                                  PathType pathType) = 0;
};

}  // namespace Core::Data
