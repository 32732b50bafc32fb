/*
 * Checks the encrypted save format from both ends: the bytes written are compared with fixed
 * reference files, and damaged or foreign bytes must be refused. A file is 15 magic bytes, one
 * byte naming the key (0 for the device, 1 for the user id) and the cipher blocks from offset 16.
 * The later tests cover when the user key takes over, and the plain JSON parser.
 */
#include "src/data/CipherDataParser.h"

#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "engine/core/BuildConfig.h"
#include "src/data/DBHolder.h"
#include "src/data/JsonDataParser.h"
#include "src/data/SaveFileException.h"

using namespace Core::Data;
using SaveTest::FromHex;
using SaveTest::GemSaveData;

namespace {

const std::string Magic = "Korvanthel Data";

class CipherDataParserTest : public ::testing::Test {
protected:
    // Declared before _parser, which is built from it; members initialise in declaration order.
    std::shared_ptr<DataProtectionProvider> _keys = std::make_shared<DataProtectionProvider>(SaveTest::TestDeviceId);
    CipherDataParser _parser{_keys};

    std::string WrongMagic(const std::string& found) const {
        return "Wrong MAGIC word. Found: \"" + found + "\" | Expected: \"" + Magic + "\" | /AppData/X.data";
    }
};

// Reference ciphertexts made outside this code (openssl enc -aes-256-cbc, key by openssl kdf PBKDF2) for the
// device "test-device" and the default salt.
TEST_F(CipherDataParserTest, WritesTheFileLayoutByteForByte) {
    // The cipher hex below holds for one salt, since the key is derived from it, so a build with
    // another salt skips the test instead of failing.
    if (std::string(Engine::BuildConfig::SaveSalt) != "7d4e1a9c3b8f2065") GTEST_SKIP() << "built with another salt";
    struct Case {
        int amount;
        std::size_t plainSize;
        std::string cipherHex;
    };
    const Case cases[] = {
        {110, 14, "ac0db23a7db4d7685e541ca7e97d2a46"},
        {12345, 16, "ea8a2c9af2323b839906db8b6d89005046bb3b4b48f123ff28d16c28600286dc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        ASSERT_EQ(Engine::JsonUtility::ToJson(GemSaveData{c.amount}).size(), c.plainSize);
        const Engine::Bytes file = _parser.Serialize(GemSaveData{c.amount});
        Engine::Bytes expected(Magic.begin(), Magic.end());
        expected.push_back(0);
        const Engine::Bytes cipher = FromHex(c.cipherHex);
        expected.insert(expected.end(), cipher.begin(), cipher.end());
        EXPECT_EQ(file, expected);
        // Padding adds 1 to 16 bytes: 14 plain bytes fill one block and give a 32-byte file, while
        // 16 plain bytes need a whole extra block and give 48.
        EXPECT_EQ(file.size(), 16 + 16 * (c.plainSize / 16 + 1));
        EXPECT_EQ(_parser.Serialize(GemSaveData{c.amount}), file) << "a second write must give the same bytes";
        EXPECT_EQ(_parser.Deserialize<GemSaveData>("/AppData/X.data", file).Amount, c.amount);
    }
}

TEST_F(CipherDataParserTest, RejectsDamagedFiles) {
    const Engine::Bytes good = _parser.Serialize(GemSaveData{110});
    const auto cut = [&](std::size_t n) { return Engine::Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    Engine::Bytes flipped = good;
    flipped.back() ^= 0x5A;
    const std::string json = "{\"Amount\":110}";
    const Engine::Bytes plainJson = JsonDataParser().SerializeText(json, "GemSaveData");
    const Engine::Bytes otherDevice =
        CipherDataParser(std::make_shared<DataProtectionProvider>("other-device")).Serialize(GemSaveData{110});
    struct Case {
        const char* name;
        Engine::Bytes bytes;
        std::string message;  // empty: any failure of the cipher or the JSON reader
    };
    // The magic check shows 15 bytes and fills a shorter input with zeros, so the 6-byte cut gains
    // nine zeros and the 14-byte JSON gains one. The cuts at 15 and 16 leave no cipher text, and
    // 25 leaves 9 bytes, less than one block.
    const Case cases[] = {
        {"empty", {}, WrongMagic(std::string(15, '\0'))},
        {"shorter than the magic", cut(6), WrongMagic("Korvan" + std::string(9, '\0'))},
        {"plain JSON", plainJson, WrongMagic(json + std::string(1, '\0'))},
        {"magic only", cut(15), ""},
        {"magic and type only", cut(16), ""},
        {"cut inside a block", cut(25), ""},
        {"last byte changed", flipped, ""},
        {"other device", otherDevice, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            _parser.Deserialize<GemSaveData>("/AppData/X.data", c.bytes);
            ADD_FAILURE() << "no failure";
        } catch (const SaveFileException& e) {
            // A SaveFileException must carry exactly the magic message; the cases with an empty
            // message get past that check and have to fail with another kind of exception.
            EXPECT_EQ(e.Message(), c.message);
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.message.empty()) << e.what();
        }
    }
}

TEST_F(CipherDataParserTest, WrongMagicMessageStaysValidText) {
    // 0xFF is not valid UTF-8. Each of the first 15 bytes is shown as U+FFFD, three bytes long,
    // and the other five are not quoted.
    Engine::Bytes bytes(20, 0xFF);
    try {
        _parser.DecryptAsync(bytes, "/AppData/X.data");
        FAIL();
    } catch (const SaveFileException& e) {
        std::string replaced;
        for (int i = 0; i < 15; ++i) replaced += "\xEF\xBF\xBD";
        EXPECT_EQ(e.Message(), WrongMagic(replaced));
    }
}

TEST_F(CipherDataParserTest, UserIdKeysFilesOncePublished) {
    {
        auto provider = std::make_shared<DataProtectionProvider>(SaveTest::TestDeviceId);
        CipherDataParser parser(provider);
        Engine::Bytes userFile = parser.Serialize(GemSaveData{1});
        userFile[15] = 1;  // claims the user key, but no user id is published
        EXPECT_THROW(parser.Deserialize<GemSaveData>("/AppData/X.data", userFile), std::invalid_argument);
    }
    SaveTest::TempFolder folder;
    const SaveTest::Store files(folder.Path());
    DBHolder users(files.Provider, files.UserId);
    users.SetUserId("player-7");
    // Shares files.UserId with the holder above, so the id set there reaches this provider and
    // Serialize switches to the user key by itself.
    auto provider = std::make_shared<DataProtectionProvider>(SaveTest::TestDeviceId, files.UserId);
    CipherDataParser parser(provider);
    const Engine::Bytes userFile = parser.Serialize(GemSaveData{5});
    EXPECT_EQ(userFile[15], 1);
    EXPECT_EQ(parser.Deserialize<GemSaveData>("/AppData/X.data", userFile).Amount, 5);
    const std::string json = Engine::JsonUtility::ToJson(GemSaveData{5});
    const Engine::Bytes deviceFile = parser.EncryptAsync(
        {reinterpret_cast<const std::uint8_t*>(json.data()), json.size()}, PassPhraseType::DeviceId);
    // Compared from offset 16, as byte 15 differs anyway; the plain text is the same, so the
    // difference comes from the key.
    EXPECT_NE(Engine::Bytes(userFile.begin() + 16, userFile.end()),
              Engine::Bytes(deviceFile.begin() + 16, deviceFile.end()));
    EXPECT_EQ(parser.Serialize(DBDto{"player-7"})[15], 0) << "the id's own file must be readable before it is known";
}

TEST(JsonDataParser, WritesBareJsonAndReadsIt) {
    JsonDataParser parser;
    const Engine::Bytes bytes = parser.Serialize(GemSaveData{110});
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "{\"Amount\":110}");
    EXPECT_EQ(parser.Deserialize<GemSaveData>("ignored", bytes).Amount, 110);
}

}  // namespace
