#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "HolderFixture.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

class SaveWriterTest : public HolderFixture {};

// The frame's own saves leave the frame: a change at every update step is written and synced by the writer's
// thread, never by the frame's, and the newest change still lands. (The save bench, run under strace, shows the
// same at the level of the system calls.)
TEST_F(SaveWriterTest, TheFrameThreadNeverWritesASaveFile) {
    auto gems = Make<GemDataHolder>();
    auto board = Make<GameDataHolder>();
    Step();
    Step();
    const std::size_t before = _store.Writer->WritingThreads.size();
    for (int step = 0; step < 30; ++step) {
        gems->Data().Amount += 1;
        board->Data().Score += 1;
        Engine::TaskScheduler::Instance().Update();
    }
    // The first write may still be on its way: heard back at the next step, the newest change is written at the one
    // after and its slot named at the third.
    for (int step = 0; step < 3; ++step) Step();
    const std::vector<std::thread::id> threads(
        _store.Writer->WritingThreads.begin() + static_cast<std::ptrdiff_t>(before),
        _store.Writer->WritingThreads.end());
    EXPECT_GE(threads.size(), 2u);
    EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 0);
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->Data().Amount, 140);
    EXPECT_EQ(Make<GameDataHolder>()->Data().Score, 30);
}

}  // namespace
