/*
 * Exercises the file layer on a temporary folder: joining paths to a base folder, text encodings,
 * listings and deletion. Problems with paths mostly surface as a log line plus an empty result, so
 * the tests check the captured log beside the return values.
 */
#include "src/data/LocalDataWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SaveTestSupport.h"

using namespace Core::Data;

namespace {

class LocalDataWriterTest : public ::testing::Test {
protected:
    SaveTest::TempFolder _folder;
    LocalDataWriter _writer{DataFolders{_folder.Path().string(), _folder.Path().string() + "/cache"}};
    SaveTest::LogCapture _log;
};

TEST_F(LocalDataWriterTest, JoinsBaseFolderAndPath) {
    // The two parts are simply joined, so the relative path has to bring its own leading slash.
    EXPECT_EQ(_writer.FullPath("/AppData/A.data", PathType::Persistent), _folder.Path().string() + "/AppData/A.data");
    EXPECT_EQ(_writer.FullPath("/a", PathType::Cash), _folder.Path().string() + "/cache/a");
    // The value 9 matches no known folder. FullPath lets the exception out, while CreateDirectory
    // catches it and logs it.
    EXPECT_THROW(_writer.FullPath("/a", static_cast<PathType>(9)), std::out_of_range);
    _writer.CreateDirectory("/a", static_cast<PathType>(9));  // guarded: logged, not thrown
    EXPECT_EQ(_log.Count("pathType"), 1u);
}

TEST_F(LocalDataWriterTest, TextCarriesAByteOrderMark) {
    _writer.WriteAllText("/t.txt", "Привет", PathType::Persistent);
    const Engine::Bytes bytes = SaveTest::ReadFile(_folder.Path() / "t.txt");
    ASSERT_GE(bytes.size(), 3u);
    // 0xEF is the first byte of the UTF-8 mark. Reading strips the mark again, so the text
    // compares equal.
    EXPECT_EQ(bytes[0], 0xEF);
    EXPECT_EQ(_writer.ReadAllText("/t.txt", PathType::Persistent), "Привет");
    // FF FE marks little-endian UTF-16, where each of these letters takes two bytes; the reader
    // picks the decoding from the mark.
    SaveTest::WriteFile(_folder.Path() / "u.txt", {0xFF, 0xFE, 'h', 0, 'i', 0});
    EXPECT_EQ(_writer.ReadAllText("/u.txt", PathType::Persistent), "hi");
}

TEST_F(LocalDataWriterTest, MissingPathsLogAndGiveEmptyResults) {
    EXPECT_EQ(_writer.ReadAllText("/none.txt", PathType::Persistent), "");
    EXPECT_TRUE(_writer.GetFiles("/none", PathType::Persistent).empty());
    EXPECT_TRUE(_writer.GetFileInfos("/none", PathType::Persistent).empty());
    EXPECT_TRUE(_writer.GetFileNames("/none", "*", PathType::Persistent).empty());
    EXPECT_TRUE(_writer.ReadAllBytes("/none.data", PathType::Persistent).empty());
    // The four are ReadAllText and the three listing calls. The text file's path also begins with
    // "/none", so its line matches too, whereas ReadAllBytes reports under its own message.
    EXPECT_EQ(_log.Count("The specified path does not exist: " + _folder.Path().string() + "/none"), 4u);
    EXPECT_EQ(_log.Count("ReadAllBytes failed"), 1u);
}

TEST_F(LocalDataWriterTest, ListsAndDeletesFolders) {
    _writer.CreateDirectory("/AppData/sub", PathType::Persistent);
    ASSERT_TRUE(_writer.WriteAllBytes("/AppData/Gem0.data", Engine::Bytes{1, 2, 3}, PathType::Persistent));
    ASSERT_TRUE(_writer.WriteAllBytes("/AppData/notes.txt", Engine::Bytes{1}, PathType::Persistent));
    ASSERT_TRUE(_writer.WriteAllBytes("/AppData/sub/Gem1.data", Engine::Bytes{1}, PathType::Persistent));
    // The pattern drops notes.txt, the result loses its extension, and Gem1 is absent because
    // subfolders are not searched.
    EXPECT_EQ(_writer.GetFileNames("/AppData", "*.data", PathType::Persistent), std::vector<std::string>{"Gem0"});
    EXPECT_EQ(_writer.GetFiles("/AppData", PathType::Persistent).size(), 2u);
    const auto infos = _writer.GetFileInfos("/AppData", PathType::Persistent);
    // Looked up by name, so the test does not depend on listing order; here the name keeps its
    // extension.
    const auto gem = std::find_if(infos.begin(), infos.end(), [](const auto& i) { return i.Name == "Gem0.data"; });
    ASSERT_NE(gem, infos.end());
    EXPECT_EQ(gem->Length, 3u);
    // The folder still holds files and a subfolder, so deletion has to be recursive.
    _writer.DeleteDirectory("/AppData", PathType::Persistent);
    EXPECT_FALSE(_writer.DirectoryExists("/AppData", PathType::Persistent));
    EXPECT_TRUE(_log.Lines().empty());
}

}  // namespace
