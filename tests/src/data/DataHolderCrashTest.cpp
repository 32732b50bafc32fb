#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "HolderFixture.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

class DataHolderCrashTest : public HolderFixture {
protected:
    struct Loaded {
        int gem = 0;
        int score = 0;
        std::int64_t date = 0;
    };

    // The game's loop in miniature: every update step changes every record. Never returns.
    [[noreturn]] void RunUntilKilled() {
        auto gem = Make<GemDataHolder>();
        auto board = Make<GameDataHolder>();
        auto ad = Make<AdvertisementDataHolder>();
        for (;;) {
            gem->Data().Amount += 1;
            board->Data().Score += 1;
            ad->Data().dateOfActivate += 1;
            Step();
        }
    }

    Loaded StartFresh() {
        Relaunch();
        const auto gem = Make<GemDataHolder>();
        const auto board = Make<GameDataHolder>();
        const auto ad = Make<AdvertisementDataHolder>();
        return {gem->Data().Amount, board->Data().Score, ad->Data().dateOfActivate};
    }

    // Every slot file on disk must decode: a kill may stop a write, never tear one.
    void ExpectEverySlotReadable() {
        for (const char* type : {"GemSaveData", "GameData", "AdvertisementSaveData"}) {
            for (int slot = 0; slot < 3; ++slot) {
                const std::string path = "/AppData/" + std::string(type) + std::to_string(slot) + ".data";
                if (!std::filesystem::exists(_store.File(path))) continue;
                EXPECT_NO_THROW(PlainText(path)) << path;
            }
        }
    }
};

TEST_F(DataHolderCrashTest, EveryRecordLoadsAfterAKillAtAnyMoment) {
    std::mt19937 random(20261227);
    // Every write is synced to the disk before its rename, which takes milliseconds on a busy disk: the kills come
    // late enough for the children to get some saves done.
    std::uniform_int_distribution<int> wait(0, 38000);
    Loaded previous{110, 0, 0};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        _log.Clear();
        Loaded loaded;
        ASSERT_NO_THROW(loaded = StartFresh());
        EXPECT_EQ(ExceptionLines(), 0u) << "nothing on disk was damaged, so nothing needs restoring";
        EXPECT_GE(loaded.gem, previous.gem) << "progress saved before the kill is kept";
        EXPECT_GE(loaded.score, previous.score);
        EXPECT_GE(loaded.date, previous.date);
        ExpectEverySlotReadable();
        Step();
        Step();      // the fresh start's own registry write, before the next child starts
        Relaunch();  // a child forked with the parent's registry would have no writer thread of its own
        previous = loaded;
    }
    EXPECT_GT(previous.gem, 110) << "the children must have got far enough to save";
}

}  // namespace
