/*
 * Checks how a record's type, slot and folder become a file path, and how saving, loading,
 * deleting and cloning behave when the file is good, missing, damaged or blocked. The tests go
 * through the provider, but plant or inspect raw files through the store's path helper to create
 * states the provider would not produce itself. Captured log lines tell a silent outcome from a
 * reported one.
 */
#include "src/data/LocalDataProvider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "SaveTestSupport.h"
#include "src/data/SaveFileException.h"

using namespace Core::Data;
using SaveTest::GemSaveData;
using SaveTest::ProfileSaveData;

namespace {

struct Registries {
    int x = 0;
    bool operator==(const Registries&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("x", &Registries::x)}; }
};

// The empty types from here to Sized exist only for their names: a nested type, a type nested in a
// template, two type arguments, and a value argument.
struct Outer {
    struct Nested {};
};

template <typename T>
struct Box {
    struct Inner {};
};
template <typename A, typename B>
struct Pair {};
template <int N>
struct Sized {};

class LocalDataProviderTest : public ::testing::Test {
protected:
    // Must be declared before _store, whose initialiser reads the folder's path.
    SaveTest::TempFolder _folder;
    SaveTest::Store _store{_folder.Path()};
    SaveTest::LogCapture _log;
    ILocalDataProvider& Provider() { return *_store.Provider; }
};

TEST_F(LocalDataProviderTest, NamesFilesAfterTypeSlotAndFolder) {
    EXPECT_EQ(Provider().GetPath<GemSaveData>("1"), "/AppData/GemSaveData1.data");
    EXPECT_EQ(Provider().GetPath<GemSaveData>("1", "x"), "/AppData/x/GemSaveData1.data");
    // An empty folder name counts as no folder, so no doubled slash appears.
    EXPECT_EQ(Provider().GetPath<GemSaveData>("1", ""), "/AppData/GemSaveData1.data");
    EXPECT_EQ(Provider().GetPath<Registries>(), "/AppData/Registries.data");
    EXPECT_EQ(TypeExtensions::FormattedName<Outer::Nested>(), "Nested");
    // Names follow a fixed spelling instead of the C++ one: int becomes Int32, a vector becomes
    // List and a map becomes Dictionary, with no space after the comma. They end up in file names,
    // so changing the spelling would orphan existing saves.
    EXPECT_EQ(TypeExtensions::FormattedName<std::vector<int>>(), "List[Int32]");
    EXPECT_EQ((TypeExtensions::FormattedName<std::map<std::string, std::vector<int>>>()),
              "Dictionary[String,List[Int32]]");
}

// Two records of one class template must not share a file, a registry unit or a migration status.
TEST_F(LocalDataProviderTest, TemplateRecordsNameTheirArguments) {
    EXPECT_EQ(TypeExtensions::FormattedName<Box<GemSaveData>>(), "Box[GemSaveData]");
    EXPECT_EQ(TypeExtensions::FormattedName<Box<int>>(), "Box[Int32]");
    EXPECT_EQ((TypeExtensions::FormattedName<Pair<GemSaveData, std::vector<int>>>()), "Pair[GemSaveData,List[Int32]]");
    EXPECT_EQ(TypeExtensions::FormattedName<Sized<3>>(), "Sized[3]");
    // A nested type gives only its own name, so the enclosing template's argument is dropped:
    // Box<int>::Inner and Box<GemSaveData>::Inner would both be "Inner".
    EXPECT_EQ(TypeExtensions::FormattedName<Box<int>::Inner>(), "Inner");
    EXPECT_EQ(Provider().GetPath<Box<GemSaveData>>("0"), "/AppData/Box[GemSaveData]0.data");
}

// The side file of a write cut short by a crash is removed when the store starts; the real files stay.
TEST_F(LocalDataProviderTest, AStaleSideFileIsRemovedAtStart) {
    ASSERT_TRUE(Provider().Save(GemSaveData{5}, PathType::Persistent, "1"));
    std::ofstream(_store.File("/AppData/GemSaveData2.data.tmp")) << "half a save";
    // Constructing a second provider over the same writer and parser is the restart. The clean-up
    // happens in its constructor, so the object is not used further.
    const LocalDataProvider restarted(_store.Writer, _store.Parser);
    EXPECT_FALSE(std::filesystem::exists(_store.File("/AppData/GemSaveData2.data.tmp")));
    EXPECT_TRUE(std::filesystem::exists(_store.File("/AppData/GemSaveData1.data")));
}

TEST_F(LocalDataProviderTest, SaveCreatesTheFolderAndReplacesTheWholeFile) {
    ASSERT_FALSE(std::filesystem::exists(_store.File("/AppData")));
    ASSERT_TRUE(Provider().Save(GemSaveData{1234567}, PathType::Persistent, "0", "x"));
    const auto path = _store.File("/AppData/x/GemSaveData0.data");
    const auto longSize = std::filesystem::file_size(path);
    ASSERT_TRUE(Provider().Save(GemSaveData{1}, PathType::Persistent, "0", "x"));
    // 1234567 has six more digits than 1, so writing over the old file without cutting it would
    // keep the old length and fail here.
    EXPECT_LT(std::filesystem::file_size(path), longSize) << "no trailing bytes of the longer record";
    EXPECT_EQ(Provider().Load<GemSaveData>(PathType::Persistent, "0", "x").Amount, 1);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(LocalDataProviderTest, MissingFileGivesTheZeroRecordWithoutDeleting) {
    EXPECT_FALSE(Provider().Exist<GemSaveData>());
    EXPECT_EQ(Provider().Load<GemSaveData>().Amount, 0);
    EXPECT_EQ(_log.Count("The specified path does not exist: /AppData/GemSaveData.data"), 1u);
    _log.Clear();
    // Deleting a missing file is silent through both the provider and the writer, unlike loading
    // one, which logs.
    Provider().Delete<GemSaveData>();
    _store.Writer->Delete("/AppData/GemSaveData.data", PathType::Persistent);
    EXPECT_TRUE(_log.Lines().empty());
}

// Each case breaks a different stage of loading. The file is written anew in every round because
// the failed load before it has removed it.
TEST_F(LocalDataProviderTest, DamagedFileIsDeletedAndTheFailurePassedOn) {
    const Engine::Bytes valid = _store.Parser->Serialize(GemSaveData{3});
    const std::string badJson = "[1,2]";
    // Encrypted by the parser itself, so the ciphertext is well formed and the fault lies in the
    // content: a JSON array where a record needs an object.
    const Engine::Bytes notAnObject = _store.Parser->EncryptAsync(
        {reinterpret_cast<const std::uint8_t*>(badJson.data()), badJson.size()}, PassPhraseType::DeviceId);
    const std::pair<const char*, Engine::Bytes> cases[] = {
        {"empty", {}},
        {"truncated", Engine::Bytes(valid.begin(), valid.begin() + 20)},
        {"random bytes", SaveTest::FromHex("9f3c22e10b7d5a66c8f01e2b4d93a7c5e612f0a8b3d94c7e51aa")},
        {"not an object", notAnObject},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto path = _store.File("/AppData/GemSaveData0.data");
        SaveTest::WriteFile(path, bytes);
        EXPECT_ANY_THROW(Provider().Load<GemSaveData>(PathType::Persistent, "0"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    SaveTest::WriteFile(_store.File("/AppData/GemSaveData0.data"), {});
    try {
        Provider().Load<GemSaveData>(PathType::Persistent, "0");
        FAIL();
    } catch (const SaveFileException& e) {
        // An empty file supplies no bytes for the magic word, so the message shows 15 zero
        // characters. They are built with a length because a plain literal would end at the first
        // zero, and rfind with position 0 tests for a prefix.
        EXPECT_EQ(e.Message().rfind("Wrong MAGIC word. Found: \"" + std::string(15, '\0'), 0), 0u);
    }
}

// The null list in live comes back as an empty list. Comparing a record with its clone can
// therefore report a difference although nobody changed anything.
TEST_F(LocalDataProviderTest, CloneGoesThroughTheJsonForm) {
    const ProfileSaveData live{};
    const ProfileSaveData copy = Provider().Clone(live);
    ASSERT_TRUE(copy.values);
    EXPECT_TRUE(copy.values->empty());
    EXPECT_EQ(copy.name, "");
    EXPECT_FALSE(copy == live) << "a null list and an empty one differ under this record's equality";
}

TEST_F(LocalDataProviderTest, FailedWriteReportsFailureAndKeepsTheOldFile) {
    ASSERT_TRUE(Provider().Save(GemSaveData{7}, PathType::Persistent, "0"));
    // A directory at the side file's path cannot be opened for writing, so the save fails before
    // the real file is replaced and the value 7 survives.
    std::filesystem::create_directory(_store.File("/AppData/GemSaveData0.data.tmp"));  // blocks the side file
    _log.Clear();
    EXPECT_FALSE(Provider().Save(GemSaveData{8}, PathType::Persistent, "0"));
    EXPECT_EQ(_log.Count("WriteAllBytes failed"), 1u);
    EXPECT_EQ(Provider().Load<GemSaveData>(PathType::Persistent, "0").Amount, 7);
}

}  // namespace
