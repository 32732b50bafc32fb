/*
 * Joins a file writer and a parser into a record store: the templates of the base class turn a
 * type into its name and JSON, and the overrides here handle only names, text and bytes. The path
 * helpers are static and touch no file.
 */
#pragma once

#include <memory>

#include "src/data/IDataParser.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/ILocalDataWriter.h"

namespace Core::Data {

// Save records as files under "AppData", through the codec.
class LocalDataProvider final : public ILocalDataProvider {
public:
    // Kept without slashes; GetPathFolder adds the leading one.
    static constexpr std::string_view PathFolder = "AppData";

    // Also deletes leftover side files directly in the persistent save folder, so build it before
    // any write there is under way.
    LocalDataProvider(std::shared_ptr<ILocalDataWriter> localDataWriter, std::shared_ptr<IDataParser> dataParser);

    // "/AppData", or "/AppData/<prefix>".
    static std::string GetPathFolder(std::string_view prefix);
    // "<folder>/<type name><postfix>.data".
    static std::string GetPath(std::string_view typeName, std::string_view postfix, std::string_view prefix);
    using ILocalDataProvider::GetPath;

    bool SaveRecord(std::string_view typeName, const std::string& json, PathType pathType, std::string_view postfix,
                    std::string_view prefix) override;
    // Calls read at most once, before returning, so it may capture the caller's locals by
    // reference.
    void LoadRecord(std::string_view typeName, PathType pathType, std::string_view postfix, std::string_view prefix,
                    const JsonReader& read) override;
    bool ExistRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                     std::string_view prefix) override;
    void DeleteRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                      std::string_view prefix) override;
    std::string RecordPath(std::string_view typeName, std::string_view postfix, std::string_view prefix) override;

private:
    std::shared_ptr<ILocalDataWriter> _localDataWriter;
    std::shared_ptr<IDataParser> _dataParser;
};

}  // namespace Core::Data
