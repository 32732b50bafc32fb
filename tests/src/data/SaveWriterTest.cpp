#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HolderFixture.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

// The write system calls this thread has made so far, as the kernel counts them.
long ThreadWrites() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscw:") return value;
    return -1;
}

class SaveWriterTest : public HolderFixture {};

// The frame's own saves leave the frame: a change at every update step is written and synced by the writer's
// thread, the frame thread making no write call of its own, and the newest change still lands.
TEST_F(SaveWriterTest, TheFrameThreadNeverWritesASaveFile) {
    auto gems = Make<GemDataHolder>();
    auto board = Make<GameDataHolder>();
    Step();
    Step();
    const long before = ThreadWrites();
    ASSERT_GE(before, 0) << "the kernel counts no writes per thread here";
    for (int step = 0; step < 30; ++step) {
        gems->Data().Amount += 1;
        board->Data().Score += 1;
        Engine::TaskScheduler::Instance().Update();
    }
    // The first write may still be on its way: heard back at the next step, the newest change is written at the one
    // after and its slot named at the third.
    for (int step = 0; step < 3; ++step) Step();
    EXPECT_EQ(ThreadWrites(), before);
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 140);
    EXPECT_EQ(Make<GameDataHolder>()->Data().Score, 30);
}

}  // namespace
