/*
 * Checks that a ConfigHolder builds a resource path from a record's type and an optional postfix,
 * and parses the JSON found there. The path tests need no files, while the parsing tests use a
 * fixture that points the engine's resources at a temporary folder, writes records into it and
 * undoes both afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "src/frame/ConfigHolder.h"

namespace ConfigSystem {

// Kept outside the unnamed namespace because its full type name becomes part of the file name, and
// the tests expect exactly ConfigSystem.SampleConfig.
struct SampleConfig {
    int Limit = 0;
    std::string Name;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("Limit", &SampleConfig::Limit), Engine::Field("Name", &SampleConfig::Name)};
    }
};

namespace {

TEST(ConfigHolder, IsReadyOnceBuilt) {
    ConfigHolder holder;
    EXPECT_TRUE(holder.IsInit());
    holder.UpdateConfigs();
    EXPECT_TRUE(holder.IsInit());
}

TEST(ConfigHolder, ResourcePathJoinsTheFolderTheFullTypeNameAndThePostfix) {
    ConfigHolder holder;
    const struct {
        std::optional<std::string> postfix;
        const char* path;
    } cases[] = {
        {std::nullopt, "RemoteConfigs/ConfigSystem.SampleConfig"},
        {"", "RemoteConfigs/ConfigSystem.SampleConfig"},
        {"_ru", "RemoteConfigs/ConfigSystem.SampleConfig_ru"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(holder.ResourcePath(typeid(SampleConfig), c.postfix), c.path);
    }
}

class ConfigResources : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    ConfigResources()
        : _folder(std::filesystem::temp_directory_path() / ("config-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder / "RemoteConfigs");
        Engine::Resources::SetExtraFolder(_folder);
    }
    ~ConfigResources() override {
        // The override is global, so it is taken back before the folder goes; later tests would
        // otherwise look in a deleted place.
        Engine::Resources::SetExtraFolder(std::nullopt);
        std::filesystem::remove_all(_folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Parse reads it.
        std::ofstream(_folder / "RemoteConfigs" / name) << text;
    }

    std::filesystem::path _folder;
};

TEST_F(ConfigResources, ParseReadsTheRecordOfItsResourceAndFailsWithoutOne) {
    Write("ConfigSystem.SampleConfig.json", R"({"Limit":7,"Name":"base"})");
    Write("ConfigSystem.SampleConfig_b.json", R"({"Limit":9,"Name":"b"})");
    ConfigHolder holder;
    // The first argument has no influence: the values come from the file, and the postfix alone
    // picks between 7 and 9.
    const SampleConfig base = holder.Parse<SampleConfig>("ignored");
    EXPECT_EQ(base.Limit, 7);
    EXPECT_EQ(base.Name, "base");
    EXPECT_EQ(holder.Parse<SampleConfig>("ignored", "_b").Limit, 9);
    EXPECT_THROW(holder.Parse<SampleConfig>("ignored", "_missing"), Engine::ResourceNotFound);
}

}  // namespace
}  // namespace ConfigSystem
