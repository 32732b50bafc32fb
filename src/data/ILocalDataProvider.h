#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/JsonUtility.h"
#include "src/data/PathType.h"
#include "src/data/TypeExtensions.h"

namespace Core::Data {

// The typed store of save records. A record's file is named after its type, a postfix (the backup slot) and an
// optional prefix folder; an empty postfix or prefix counts as none.
class ILocalDataProvider {
public:
    virtual ~ILocalDataProvider() = default;

    // Writes the record at once; false when the write failed (the writer has logged why).
    template <typename T>
    bool Save(const T& obj, PathType pathType = PathType::Persistent, std::string_view postfix = {},
              std::string_view prefix = {}) {
        return SaveRecord(TypeExtensions::FormattedName<T>(), Engine::JsonUtility::ToJson(obj), pathType, postfix,
                          prefix);
    }

    // The record of the file; a missing file logs and gives the zero record, a damaged one is deleted and throws.
    template <typename T>
    T Load(PathType pathType = PathType::Persistent, std::string_view postfix = {}, std::string_view prefix = {}) {
        T record{};
        LoadRecord(TypeExtensions::FormattedName<T>(), pathType, postfix, prefix,
                   [&record](std::string_view json) { record = Engine::JsonUtility::FromJson<T>(json); });
        return record;
    }

    template <typename T>
    bool Exist(PathType pathType = PathType::Persistent, std::string_view postfix = {}, std::string_view prefix = {}) {
        return ExistRecord(TypeExtensions::FormattedName<T>(), pathType, postfix, prefix);
    }

    template <typename T>
    void Delete(PathType pathType = PathType::Persistent, std::string_view postfix = {}, std::string_view prefix = {}) {
        DeleteRecord(TypeExtensions::FormattedName<T>(), pathType, postfix, prefix);
    }

    template <typename T>
    std::string GetPath(std::string_view postfix = {}, std::string_view prefix = {}) {
        return RecordPath(TypeExtensions::FormattedName<T>(), postfix, prefix);
    }

    // The record as its own JSON text gives it back: null strings and lists become empty ones, unsaved fields zero.
    template <typename T>
    T Clone(const T& target) {
        return Engine::JsonUtility::FromJson<T>(Engine::JsonUtility::ToJson(target));
    }

    using JsonReader = std::function<void(std::string_view json)>;

    virtual bool SaveRecord(std::string_view typeName, const std::string& json, PathType pathType,
                            std::string_view postfix, std::string_view prefix) = 0;
    // Hands the file's JSON text to read; a failure in decoding or in read deletes the file and is thrown on.
    virtual void LoadRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                            std::string_view prefix, const JsonReader& read) = 0;
    virtual bool ExistRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                             std::string_view prefix) = 0;
    virtual void DeleteRecord(std::string_view typeName, PathType pathType, std::string_view postfix,
                              std::string_view prefix) = 0;
    virtual std::string RecordPath(std::string_view typeName, std::string_view postfix, std::string_view prefix) = 0;
};

}  // namespace Core::Data
