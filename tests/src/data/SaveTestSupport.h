/*
 * Gives the save tests a throwaway folder, a log recorder, raw file helpers and a complete save
 * store to work on. Store chains the real parts together: the provider sits on a parser for the
 * content and on a CountingWriter for the files, and that writer passes its calls to a
 * LocalDataWriter unless a test tells it to fail. Tests can therefore act through the provider and
 * then inspect the bytes, the paths written or the writing threads from outside. The folder handed
 * to Store has to exist for as long as the store is used.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "src/data/CipherDataParser.h"
#include "src/data/DataProtectionProvider.h"
#include "src/data/LocalDataProvider.h"
#include "src/data/LocalDataWriter.h"

namespace SaveTest {

// Records of these tests, named like the game's so the file names read the same.
struct GemSaveData {
    int Amount = 0;
    bool operator==(const GemSaveData&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("Amount", &GemSaveData::Amount)}; }
};

// Equality tells a missing list from an empty one, as some of the game's records do.
struct ProfileSaveData {
    std::optional<std::string> name;
    std::shared_ptr<std::vector<int>> values;
    // Lists are compared by content, since a defaulted comparison would compare the pointers and
    // call two separately loaded equal records different. Null equals null, but null against an
    // empty list is unequal.
    bool operator==(const ProfileSaveData& other) const {
        const bool sameValues = (!values && !other.values) || (values && other.values && *values == *other.values);
        return name == other.name && sameValues;
    }
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("name", &ProfileSaveData::name),
                          Engine::Field("values", &ProfileSaveData::values)};
    }
};

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the trailing X characters in place with a unique suffix, so the
        // pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "isomerge-save-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code overload reports failure without throwing, which matters in a destructor;
        // a folder that cannot be removed is simply left behind.
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this pointer, so the object can be neither copied nor outlived by the
        // sink. Lines are not forwarded to the previous sink while the capture lives. Nested
        // captures must end in reverse order, or the wrong sink is put back.
        _previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            _lines.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    // Counts lines, not occurrences: a line holding the part twice adds one, and an empty part
    // matches every line.
    std::size_t Count(std::string_view part) const {
        std::size_t count = 0;
        for (const auto& line : _lines) count += line.text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    void Clear() { _lines.clear(); }

private:
    Engine::Log::Sink _previous;
    std::vector<Line> _lines;
};

// A file that cannot be opened gives empty bytes, the same result as an empty file, so check
// existence separately where the difference matters.
inline Engine::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and creates missing parent folders first, because opening a stream
// does not create them.
inline void WriteFile(const std::filesystem::path& path, const Engine::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes two digits per byte, so "0aff" gives 0x0a and 0xff. An odd last digit is dropped: "0af"
// gives only 0x0a. A pair that does not start with a hex digit makes std::stoi throw.
inline Engine::Bytes FromHex(std::string_view hex) {
    Engine::Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

inline const char* TestDeviceId = "test-device";

// The real writer, counting the files written and able to fail every write, as a full disk would.
class CountingWriter final : public Core::Data::ILocalDataWriter {
public:
    explicit CountingWriter(Core::Data::DataFolders folders) : _writer(std::move(folders)) {}

    // Paths passed on to the real writer, noted before its result is known. Writes refused through
    // FailWrites are absent here but still counted in WritingThreads.
    std::vector<std::string> Written;
    std::vector<std::thread::id> WritingThreads;  // of every write asked for, failed or not
    bool FailWrites = false;

    bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> data, Core::Data::PathType type) override {
        // Taken inside the call, so it names the thread that really performs the write, not the
        // one that asked for the save.
        WritingThreads.push_back(std::this_thread::get_id());
        // Returns before the real writer is reached, so whatever the file held earlier stays as it
        // was.
        if (FailWrites) {
            Engine::Log::Error("WriteAllBytes failed: disk full");
            return false;
        }
        Written.emplace_back(path);
        return _writer.WriteAllBytes(path, data, type);
    }
    // Text writes are neither counted nor affected by FailWrites; only WriteAllBytes is.
    void WriteAllText(std::string_view path, std::string_view text, Core::Data::PathType type) override {
        _writer.WriteAllText(path, text, type);
    }
    Engine::Bytes ReadAllBytes(std::string_view path, Core::Data::PathType type) override {
        return _writer.ReadAllBytes(path, type);
    }
    std::string ReadAllText(std::string_view path, Core::Data::PathType type) override {
        return _writer.ReadAllText(path, type);
    }
    void CreateDirectory(std::string_view path, Core::Data::PathType type) override {
        _writer.CreateDirectory(path, type);
    }
    void DeleteDirectory(std::string_view path, Core::Data::PathType type) override {
        _writer.DeleteDirectory(path, type);
    }
    void Delete(std::string_view path, Core::Data::PathType type) override { _writer.Delete(path, type); }
    bool DirectoryExists(std::string_view path, Core::Data::PathType type) override {
        return _writer.DirectoryExists(path, type);
    }
    bool FileExists(std::string_view path, Core::Data::PathType type) override {
        return _writer.FileExists(path, type);
    }
    std::vector<std::string> GetFiles(std::string_view path, Core::Data::PathType type) override {
        return _writer.GetFiles(path, type);
    }
    std::vector<Core::Data::FileInformation> GetFileInfos(std::string_view path, Core::Data::PathType type) override {
        return _writer.GetFileInfos(path, type);
    }
    std::vector<std::string> GetFileNames(std::string_view path, std::string_view filter,
                                          Core::Data::PathType type) override {
        return _writer.GetFileNames(path, filter, type);
    }

private:
    Core::Data::LocalDataWriter _writer;
};

// The store as the game wires it, over a temporary persistent folder.
struct Store {
    explicit Store(const std::filesystem::path& root, const std::string& deviceId = TestDeviceId)
        : Writer(std::make_shared<CountingWriter>(Core::Data::DataFolders{root.string()})),
          UserId(std::make_shared<Core::Data::PublishedUserId>()),
          Keys(std::make_shared<Core::Data::DataProtectionProvider>(deviceId, UserId)),
          Parser(std::make_shared<Core::Data::CipherDataParser>(Keys)),
          Provider(std::make_shared<Core::Data::LocalDataProvider>(Writer, Parser)),
          Root(root) {}

    // Joined as strings because the relative paths start with a slash, as in
    // "/AppData/GameData2.data". The path operator / would treat such a path as absolute and drop
    // Root.
    std::filesystem::path File(std::string_view relative) const { return Root.string() + std::string(relative); }

    // The declaration order is the construction order, and later members are built from earlier
    // ones: UserId before Keys, Keys before Parser, Writer and Parser before Provider. Reordering
    // them would pass on pointers not yet set.
    std::shared_ptr<CountingWriter> Writer;
    std::shared_ptr<Core::Data::PublishedUserId> UserId;  // what a user-id store over these files publishes
    std::shared_ptr<Core::Data::DataProtectionProvider> Keys;
    std::shared_ptr<Core::Data::CipherDataParser> Parser;
    std::shared_ptr<Core::Data::LocalDataProvider> Provider;
    std::filesystem::path Root;
};

}  // namespace SaveTest
