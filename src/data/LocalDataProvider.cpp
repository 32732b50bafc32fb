/*
 * Turns a type name, postfix and prefix into a file path and moves JSON between that file and the
 * caller. A save passes through the parser to bytes and then to the writer; a load runs the other
 * way and ends in the caller's read callback. Saving, loading, checking and deleting take their
 * path from GetPath, so a change to its naming makes existing files unreachable.
 */
#include "src/data/LocalDataProvider.h"

#include "engine/core/Log.h"

namespace Core::Data {

LocalDataProvider::LocalDataProvider(std::shared_ptr<ILocalDataWriter> localDataWriter,
                                     std::shared_ptr<IDataParser> dataParser)
    : _localDataWriter(std::move(localDataWriter)), _dataParser(std::move(dataParser)) {
    // A side file of a write that a crash or power cut interrupted: its save never replaced the real file.
    const std::string folder = GetPathFolder({});
    if (!_localDataWriter->DirectoryExists(folder, PathType::Persistent)) return;
    // Names arrive without their last extension: "Name3.data.tmp" is listed as "Name3.data", so
    // ".tmp" is put back to delete the right file and not the finished save beside it.
    for (const std::string& stem : _localDataWriter->GetFileNames(folder, "*.tmp", PathType::Persistent)) {
        Engine::Log::Warning("Removing the unfinished write " + stem + ".tmp");
        _localDataWriter->Delete(folder + "/" + stem + ".tmp", PathType::Persistent);
    }
}

std::string LocalDataProvider::GetPathFolder(std::string_view prefix) {
    std::string folder;
    folder.reserve(PathFolder.size() + prefix.size() + 2);
    folder.append("/").append(PathFolder);
    if (!prefix.empty()) folder.append("/").append(prefix);
    return folder;
}

std::string LocalDataProvider::GetPath(std::string_view typeName, std::string_view postfix, std::string_view prefix) {
    std::string path = GetPathFolder(prefix);
    // The postfix follows the type name with no separator: type "Name", postfix "2" and prefix "p"
    // give "/AppData/p/Name2.data".
    path.append("/").append(typeName).append(postfix).append(".data");
    return path;
}

std::string LocalDataProvider::RecordPath(std::string_view typeName, std::string_view postfix,
                                          std::string_view prefix) {
    return GetPath(typeName, postfix, prefix);
}

bool LocalDataProvider::SaveRecord(std::string_view typeName, const std::string& json, PathType pathType,
                                   std::string_view postfix, std::string_view prefix) {
    const std::string folder = GetPathFolder(prefix);
    // The folder has to exist before the write, because LocalDataWriter opens its side file there.
    // It only logs a failed creation, which then shows up as a false result from the write below.
    if (!_localDataWriter->DirectoryExists(folder, pathType)) _localDataWriter->CreateDirectory(folder, pathType);
    const std::string path = GetPath(typeName, postfix, prefix);
    const Engine::Bytes bytes = _dataParser->SerializeText(json, typeName);
    return _localDataWriter->WriteAllBytes(path, bytes, pathType);
}

void LocalDataProvider::LoadRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                                   std::string_view prefix, const JsonReader& read) {
    const std::string path = GetPath(typeName, postfix, prefix);
    if (!_localDataWriter->FileExists(path, pathType)) {
        Engine::Log::Error("The specified path does not exist: " + path);
        return;
    }
    // LocalDataWriter logs a failed read and returns no bytes, so an unreadable file reaches the
    // parser as empty input.
    const Engine::Bytes bytes = _localDataWriter->ReadAllBytes(path, pathType);
    try {
        read(_dataParser->DeserializeText(path, bytes));
    } catch (...) {
        // A damaged file is read at most once; the caller falls back to an older copy.
        _localDataWriter->Delete(path, pathType);
        // Rethrowing keeps the original exception, so the caller can tell a damaged file from a
        // missing one, which returns normally.
        throw;
    }
}

bool LocalDataProvider::ExistRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                                    std::string_view prefix) {
    return _localDataWriter->FileExists(GetPath(typeName, postfix, prefix), pathType);
}

void LocalDataProvider::DeleteRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                                     std::string_view prefix) {
    if (ExistRecord(typeName, pathType, postfix, prefix)) {
        _localDataWriter->Delete(GetPath(typeName, postfix, prefix), pathType);
    }
}

}  // namespace Core::Data
