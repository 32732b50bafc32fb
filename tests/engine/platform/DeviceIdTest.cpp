/*
 * Checks how a stable device id is chosen and kept. The id comes from the machine id file when
 * that holds a usable one and is generated otherwise, and the first result is stored in the
 * preferences folder, where later calls find it. Calling Get again with the same folders stands
 * for another launch. Each test works in its own temporary folder.
 */
#include "engine/platform/DeviceId.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;
using Engine::DeviceId;

namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends with
    // them.
    static fs::path MakeRoot() {
        std::string pattern = (fs::temp_directory_path() / "isomerge-device-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }
    ~DeviceIdTest() override { fs::remove_all(_root); }

    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Members are initialized in the order declared, so the root must come before the two paths
    // built from it.
    fs::path _root = MakeRoot();
    fs::path _prefs = _root / "prefs";
    fs::path _machineId = _root / "machine-id";
};

TEST_F(DeviceIdTest, IsTheMachineIdWithoutItsLineEnd) {
    Write(_machineId, "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(DeviceId::Get(_prefs, _machineId), "0123456789abcdef0123456789abcdef");
    // The id is stored even when it came straight from the machine id file, which is what lets it
    // survive a later change there.
    EXPECT_TRUE(fs::exists(_prefs / DeviceId::KeptIdFileName));
}

// The first id used stays, whatever the machine id does later: every save file is enciphered under it.
TEST_F(DeviceIdTest, TheFirstIdUsedIsPinnedAcrossLaunches) {
    // A null first entry means that no machine id file exists at the first launch.
    const struct {
        const char* name;
        const char* first;
        const char* later;
    } cases[] = {
        {"changed", "0123456789abcdef0123456789abcdef\n", "fedcba9876543210fedcba9876543210\n"},
        {"appeared after a first launch without one", nullptr, "fedcba9876543210fedcba9876543210\n"},
        {"first-boot placeholder, then the real id", "uninitialized\n", "fedcba9876543210fedcba9876543210\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the stored id makes each case start as a first launch.
        fs::remove_all(_prefs);
        fs::remove(_machineId);
        if (c.first) Write(_machineId, c.first);
        const std::string first = DeviceId::Get(_prefs, _machineId);
        // The placeholder would be the same text on different machines, so a generated id must
        // take its place.
        EXPECT_NE(first, "uninitialized");
        Write(_machineId, c.later);
        EXPECT_EQ(DeviceId::Get(_prefs, _machineId), first);
    }
}

TEST_F(DeviceIdTest, WithoutMachineIdOneIdIsGeneratedAndKept) {
    // The blank file holds just a line end and is empty once that is stripped, so it counts as
    // having no id.
    const std::pair<const char*, const char*> cases[] = {{"missing", nullptr}, {"empty", ""}, {"blank", "\n"}};
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(_prefs);
        fs::remove(_machineId);
        if (content) Write(_machineId, content);
        const std::string first = DeviceId::Get(_prefs, _machineId);
        // A generated id has the form of a machine id: 32 lowercase hexadecimal digits.
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
        EXPECT_EQ(DeviceId::Get(_prefs, _machineId), first) << "must not change from launch to launch";
    }
}

// No machine id is written here, so the replacement is generated. Getting it again from the second
// call shows that it was stored over the damaged one.
TEST_F(DeviceIdTest, ADamagedKeptIdIsReplaced) {
    Write(_prefs / DeviceId::KeptIdFileName, "not an id");
    const std::string id = DeviceId::Get(_prefs, _machineId);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceId::Get(_prefs, _machineId), id);
}

}  // namespace
