/*
 * Plays sequences of tweens through hand-stepped frames and checks the value of each part and the
 * order of the callbacks. A sequence is built completely before its first frame, because its
 * layout is fixed once it has started; Frame(seconds) then moves all parts along one clock. Linear
 * easing and binary fractions such as 0.5 and 0.25 keep the expected values exact, so they are
 * compared without a tolerance.
 */
#include "engine/tween/Sequence.h"

#include "TweenFixture.h"

using Engine::Ease;
using Engine::Sequence;
using Engine::Task;
using Engine::Tween;

namespace {
// Getter and setter hold a reference to `value`, so the variable must outlive the tween.
Tween Linear(float& value, float end, float duration) {
    return Engine::TweenManager::Instance()
        .To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}
}  // namespace

class SequenceTest : public TweenFixture {};

TEST_F(SequenceTest, RunsAppendedPartsInOrderAndJoinedPartsTogether) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> events;
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { events.push_back("a"); }))
        .Join(Linear(b, 2.0f, 1.0f).OnComplete([&] { events.push_back("b"); }))
        .AppendCallback([&] { events.push_back("callback"); })
        .Append(Linear(c, 1.0f, 1.0f).OnComplete([&] { events.push_back("c"); }))
        .OnComplete([&] { events.push_back("sequence"); });

    Frame(0.5f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);

    // The clock goes from 0.5 s to 1.5 s and crosses the end of a and b at 1 s. The 0.5 s beyond
    // it must carry over into c, or c would still be 0.
    Frame(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(c, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "callback"}));

    Frame(0.5f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "callback", "c", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, InsertAndIntervalPlaceByTime) {
    float a = 0.0f;
    float late = 0.0f;
    std::vector<std::string> events;
    // `a` takes 0 to 1 s, the interval lasts until 2 s and the callback sits there. The inserted
    // part runs from 0.5 to 1 s and moves nothing else.
    Tweens()
        .CreateSequence()
        .Append(Linear(a, 1.0f, 1.0f))
        .AppendInterval(1.0f)
        .AppendCallback([&] { events.push_back("after interval"); })
        .Insert(0.5f, Linear(late, 1.0f, 0.5f))
        .OnComplete([&] { events.push_back("sequence"); });

    Frame(0.75f);
    EXPECT_EQ(late, 0.5f);
    Frame(1.0f);
    EXPECT_EQ(late, 1.0f);
    // 1.75 s have passed, a quarter second short of the callback at 2 s.
    EXPECT_TRUE(events.empty());
    Frame(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"after interval", "sequence"}));
}

TEST_F(SequenceTest, RestartLoopsPlayEveryPartAgain) {
    float a = 0.0f;
    int callbacks = 0;
    int completions = 0;
    Tweens()
        .CreateSequence()
        .AppendCallback([&] { ++callbacks; })
        .Append(Linear(a, 1.0f, 1.0f))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    // One loop of 1 s and 0.25 s of the second: the callback has run once for each loop, and `a`
    // has started again from 0.
    Frame(1.25f);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(callbacks, 2);
    // The clock reaches 2.25 s, past the end at 2 s, and the surplus must not begin a third loop.
    Frame(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KilledSequenceEndsItsPartsAndTheirAwaitingTasks) {
    float a = 0.0f;
    float b = 0.0f;
    Tween part = Linear(b, 1.0f, 1.0f);
    Sequence sequence = Tweens().CreateSequence().Append(Linear(a, 1.0f, 1.0f)).Append(part);
    int resumed = 0;
    const auto awaitEnd = [](auto handle, int& count) -> Task<> {
        co_await handle.AwaitCompletion();
        ++count;
    };
    awaitEnd(sequence, resumed).Forget();
    awaitEnd(part, resumed).Forget();
    Frame(0.5f);
    // Both awaiting tasks resume inside Kill(), without another frame, including the one waiting
    // on a part whose turn had not come.
    sequence.Kill();
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(part.IsActive());
    Frame(1.0f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, ChangesAfterItStartedAreIgnored) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence sequence = Tweens().CreateSequence().Append(Linear(a, 1.0f, 1.0f));
    Frame(0.25f);
    // The first frame has fixed the layout, so this append is refused with one log entry and the
    // sequence keeps its length of 1 s.
    sequence.Append(Linear(b, 1.0f, 1.0f));
    Frame(1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(b, 1.0f);  // the refused tween plays on its own
}
