/*
 * Follows one user id through set, holder teardown, reload and a damaged file, checking both the
 * stored record and the id published to the key provider.
 */
#include "src/data/DBHolder.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "src/data/DataProtectionProvider.h"

using namespace Core::Data;

namespace {

TEST(DBHolder, KeepsAndPublishesTheUserId) {
    SaveTest::TempFolder folder;
    const SaveTest::Store store(folder.Path());
    SaveTest::LogCapture log;
    {
        DBHolder users(store.Provider, store.UserId);
        EXPECT_EQ(store.Keys->UserId(), "");
        EXPECT_TRUE(store.Provider->Exist<DBDto>()) << "a first start writes the empty record at once";
        users.SetUserId("player-7");
        EXPECT_EQ(store.Keys->UserId(), "player-7");
    }
    // Destroying the holder withdraws the id: none published differs from the empty id of a first
    // start.
    EXPECT_FALSE(store.Keys->UserId().has_value());
    {
        DBHolder users(store.Provider, store.UserId);
        EXPECT_EQ(users.GetUserId(), "player-7") << "its own file is readable before the id is published";
    }
    // Two bytes are too few for the magic, so the holder starts over with an empty id.
    SaveTest::WriteFile(store.File("/AppData/DBDto.data"), SaveTest::FromHex("0102"));
    DBHolder users(store.Provider, store.UserId);
    EXPECT_EQ(users.GetUserId(), "");
    EXPECT_EQ(log.Count("Wrong MAGIC word"), 1u);
    EXPECT_EQ(store.Provider->Load<DBDto>().userId, "");
}

}  // namespace
