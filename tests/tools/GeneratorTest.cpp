/*
 * Checks the asset generator end to end, against real files in a temporary folder that the fixture
 * makes unique to each test and deletes afterwards. One test draws a few jobs of the real catalog,
 * others feed small hand-made jobs, so that failures and call counts can be controlled. Generate
 * is judged by the bytes and the manifest it leaves, Refresh by its return value, by how often the
 * jobs ran and by which files remain. The last test runs no job and looks only at the catalog's
 * names and paths.
 */
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string rather than failing, so callers must check
// for emptiness themselves.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the folder, so two different tests running at once do not
        // delete each other's files.
        _root = fs::temp_directory_path() /
                ("assetgen_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown does not run after a
        // crash.
        fs::remove_all(_root);
    }
    void TearDown() override { fs::remove_all(_root); }
    fs::path _root;
};

// The same catalog run twice, on several threads, gives byte-identical files: the build may regenerate at any time.
TEST_F(GeneratorTest, OutputIsTheSameOnEveryRun) {
    std::vector<AssetGen::AssetJob> jobs;
    for (const AssetGen::AssetJob& job : AssetGen::BuildCatalog()) {
        if (job.name == "Unit.London.64" || job.name == "Unit.Cleanable.3" || job.name == "Sound.UnitMerge.1" ||
            job.name == "Tile.Cleanable.halfTiles.1") {
            jobs.push_back(job);
        }
    }
    // A renamed catalog entry would silently drop out of the filter above; the count stops the
    // test before it compares too little.
    ASSERT_EQ(jobs.size(), 4u);
    AssetGen::Generate(jobs, _root / "a", 4);
    AssetGen::Generate(jobs, _root / "b", 2);
    for (const AssetGen::AssetJob& job : jobs) {
        SCOPED_TRACE(job.path);
        const std::string a = ReadAll(_root / "a" / job.path);
        // Without this, a file missing from both folders would compare equal as two empty strings.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, ReadAll(_root / "b" / job.path));
    }
    EXPECT_EQ(ReadAll(_root / "a" / "manifest.json"), ReadAll(_root / "b" / "manifest.json"));
}

// A failed job must not leave a manifest behind, or the build would take the half-made folder as up to date.
TEST_F(GeneratorTest, AFailingJobFailsTheRunWithoutAManifest) {
    std::vector<AssetGen::AssetJob> jobs = {
        {"Good", "good.txt", "sound",
         [](const fs::path& file) {
             std::ofstream(file) << "ok";
             return AssetGen::AssetInfo{0, 0, 1.0};
         }},
        {"Bad", "bad.txt", "sound", [](const fs::path&) -> AssetGen::AssetInfo { throw std::runtime_error("boom"); }},
    };
    EXPECT_THROW(AssetGen::Generate(jobs, _root, 2), std::runtime_error);
    EXPECT_FALSE(fs::exists(_root / "manifest.json"));
}

// What the build runs each time: a folder that holds every file is left alone, a removed picture comes back, a file
// no job makes any more goes, and a newer generator draws everything again.
TEST_F(GeneratorTest, RefreshRestoresRemovedFilesAndRemovesStaleOnes) {
    // A plain int is enough as a counter because the Refresh calls below pass 1 where the first
    // test passes its thread counts.
    int made = 0;
    const auto write = [&made](const fs::path& file) {
        ++made;
        std::ofstream(file) << "picture";
        return AssetGen::AssetInfo{1, 1, 0};
    };
    const std::vector<AssetGen::AssetJob> jobs = {{"Unit.A", "sprites/a.png", "sprite", write},
                                                  {"Unit.B", "sprites/b.png", "sprite", write}};
    // An hour in the past, so the files written by the first Refresh are newer than this generator
    // time and the second call finds nothing to do.
    const auto built = fs::file_time_type::clock::now() - std::chrono::hours(1);

    EXPECT_TRUE(AssetGen::Refresh(jobs, _root, 1, built));
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(AssetGen::Refresh(jobs, _root, 1, built)) << "up to date";
    EXPECT_EQ(made, 2);

    fs::remove(_root / "sprites/b.png");
    fs::create_directories(_root / "sprites/old");
    std::ofstream(_root / "sprites/old/c.png") << "from an older catalog";
    std::ofstream(_root / "notes.txt") << "not ours";
    EXPECT_TRUE(AssetGen::Refresh(jobs, _root, 1, built));
    EXPECT_TRUE(fs::exists(_root / "sprites/b.png"));
    EXPECT_FALSE(fs::exists(_root / "sprites/old")) << "the stale picture and its emptied folder are gone";
    EXPECT_TRUE(fs::exists(_root / "notes.txt")) << "only pictures and sounds are taken";

    made = 0;
    // An hour in the future makes the manifest just written look older than the generator, so both
    // jobs run although no file is missing.
    EXPECT_TRUE(AssetGen::Refresh(jobs, _root, 1, fs::file_time_type::clock::now() + std::chrono::hours(1)));
    EXPECT_EQ(made, 2) << "a generator newer than the manifest";
}

TEST_F(GeneratorTest, CatalogPathsAreUniqueAndRelative) {
    std::set<std::string> paths, names;
    for (const AssetGen::AssetJob& job : AssetGen::BuildCatalog()) {
        // insert returns false in second for a duplicate, which here would mean two jobs writing
        // the same file.
        EXPECT_TRUE(paths.insert(job.path).second) << job.path;
        EXPECT_TRUE(names.insert(job.name).second) << job.name;
        EXPECT_TRUE(fs::path(job.path).is_relative()) << job.path;
        EXPECT_EQ(job.path.find(".."), std::string::npos) << job.path;
    }
}

}  // namespace
