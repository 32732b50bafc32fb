/*
 * Steps single tweens frame by frame and checks their values, callbacks and endings. A tween reads
 * its start through a getter and writes through a setter, driven by the manager's Update(), which
 * Frame() calls after the tasks have run. The tests end tweens by duration, Kill(), the death of a
 * linked target, a throwing setter and Reset(), and look at what each ending means for OnComplete
 * and for awaiting tasks. Variables captured by reference must outlive the tweens that use them.
 */
#include "engine/tween/TweenManager.h"

#include <memory>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/WeakRef.h"

using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::Task;
using Engine::Tween;
using Engine::Vector3;

namespace {
// Liveness supplies the token given to SetLink(), by which a tween learns that the object is gone.
struct Target : Engine::Liveness {
    float value = 0.0f;
};

// Leaves the easing at its default, so a test that expects exact values on the way has to set
// Linear itself.
Tween FloatTween(float& value, float end, float duration) {
    return Engine::TweenManager::Instance().To([&value] { return value; }, [&value](float v) { value = v; }, end,
                                               duration);
}
}  // namespace

class TweenManagerTest : public TweenFixture {};

TEST_F(TweenManagerTest, ReachesItsEndValueExactlyAtItsDurationAndCompletesOnce) {
    // Values such as 0.1 and 0.7 have no exact binary form, so adding up start and difference
    // could miss the end by a rounding step. The exact comparisons after the fourth frame require
    // the end value itself.
    float number = 0.1f;
    Vector3 position{0.1f, 0.2f, 0.3f};
    Color colour{0.1f, 0.2f, 0.3f, 0.4f};
    int completions = 0;
    FloatTween(number, 0.7f, 1.0f).SetEase(Ease::InOutSine).OnComplete([&] { ++completions; });
    Tweens()
        .To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{0.7f, 0.9f, 1.3f}, 1.0f)
        .SetEase(Ease::OutElastic)
        .OnComplete([&] { ++completions; });
    Tweens()
        .To([&] { return colour; }, [&](Color c) { colour = c; }, Color{0.9f, 0.7f, 0.3f, 1.0f}, 1.0f)
        .SetEase(Ease::InCubic)
        .OnComplete([&] { ++completions; });

    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_NE(number, 0.7f);
    EXPECT_NE(position, (Vector3{0.7f, 0.9f, 1.3f}));
    EXPECT_EQ(completions, 0);

    Frame(0.25f);
    EXPECT_EQ(number, 0.7f);
    EXPECT_EQ(position, (Vector3{0.7f, 0.9f, 1.3f}));
    EXPECT_EQ(colour, (Color{0.9f, 0.7f, 0.3f, 1.0f}));
    EXPECT_EQ(completions, 3);

    Frame(0.25f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, PausedTimeScaleFreezesGameTimeTweensButNotUnscaledOnes) {
    float game = 0.0f;
    float real = 0.0f;
    FloatTween(game, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    FloatTween(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);

    Engine::Time::SetTimeScale(0.0f);
    Frame(0.5f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 0.5f);

    Engine::Time::SetTimeScale(1.0f);
    Frame(0.5f);
    // The half second spent at time scale 0 is not made up afterwards: only the last 0.5 s counts.
    EXPECT_EQ(game, 0.5f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenManagerTest, DelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25f);
    value = 2.0f;  // changed during the delay: the tween starts from here
    Frame(0.25f);
    // The 0.5 s of delay are just used up, so the tween stands at its start.
    EXPECT_EQ(value, 2.0f);
    Frame(0.5f);
    // Half the way from 2 to 10 is 2 + 8 * 0.5 = 6; a start value read at creation, 0, would give
    // 5.
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenManagerTest, LoopsRestartOrTurnRound) {
    struct Case {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    };
    // At 1.25 s the second loop is a quarter through: Restart climbs again from 0 to 0.25, while
    // Yoyo comes down from 1 to 0.75 and so ends at 0.
    for (const Case c : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f}}) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        float value = 0.0f;
        int completions = 0;
        FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        Frame(1.0f);
        Frame(0.25f);
        EXPECT_EQ(value, c.inSecondLoop);
        Frame(1.0f);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill completing" : "kill");
        float value = 0.0f;
        int completions = 0;
        Tween tween = FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frame(0.25f);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        // A plain kill leaves the quarter reached so far; a completing one writes the end value
        // within the call, before any further frame.
        EXPECT_EQ(value, complete ? 1.0f : 0.25f);
        Frame(0.25f);
        EXPECT_EQ(value, complete ? 1.0f : 0.25f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        tween.Kill(true);  // a handle to an ended tween does nothing
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenManagerTest, KillCompletingFromItsOwnUpdateCompletesOnce) {
    float value = 0.0f;
    int completions = 0;
    Tween tween = FloatTween(value, 1.0f, 1.0f);
    // The callback ends the very tween whose update is running. That update must notice it
    // afterwards, or the completion would be reported twice.
    tween.OnUpdate([&] { tween.Kill(true); }).OnComplete([&] { ++completions; });
    Frame(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, LinkedTweenStopsSilentlyWhenItsTargetDies) {
    auto target = std::make_unique<Target>();
    bool completed = false;
    // The lambdas hold a raw pointer and do not keep the target alive; the link is what stops the
    // tween before it touches the pointer again.
    Tween tween =
        Tweens()
            .To([t = target.get()] { return t->value; }, [t = target.get()](float v) { t->value = v; }, 1.0f, 1.0f)
            .SetLink(target->LivenessToken())
            .OnComplete([&] { completed = true; });
    Frame(0.25f);
    target.reset();  // the setter would now write into freed memory
    Frame(0.25f);
    Frame(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenManagerTest, JumpArcsAboveTheStraightPathAndLandsOnTheEnd) {
    struct Case {
        int jumps;
        float at;
        float height;
    };
    // Start and end both lie at y = 0, so y is the arc alone. One jump peaks at half time with the
    // full height 2; two jumps peak at a quarter and touch the ground at half time.
    for (const Case c : {Case{1, 0.5f, 2.0f}, Case{2, 0.25f, 2.0f}, Case{2, 0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.at);
        Vector3 position{0.0f, 0.0f};
        Tweens()
            .Jump([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4.0f, 0.0f}, 2.0f, c.jumps, 1.0f)
            .SetEase(Ease::Linear);
        Frame(c.at);
        EXPECT_FLOAT_EQ(position.x, 4.0f * c.at);
        EXPECT_NEAR(position.y, c.height, 1e-5f);
        Frame(1.0f);
        EXPECT_EQ(position, (Vector3{4.0f, 0.0f}));
    }
}

TEST_F(TweenManagerTest, TaskAwaitingATweenResumesWhenItEndsAnyWay) {
    const auto awaitTween = [](Tween tween, int& resumed) -> Task<> {
        co_await tween.AwaitCompletion();
        ++resumed;
    };
    float a = 0.0f;
    float b = 0.0f;
    int resumed = 0;
    Tween completing = FloatTween(a, 1.0f, 0.5f);
    Tween killed = FloatTween(b, 1.0f, 5.0f);
    awaitTween(completing, resumed).Forget();
    awaitTween(killed, resumed).Forget();
    Frame(0.25f);
    EXPECT_EQ(resumed, 0);
    Frame(0.25f);
    EXPECT_EQ(resumed, 1);  // in the tween update that completed it, not a frame later
    // Resumes its awaiter inside the call, although only 0.5 s of the tween's 5 s have passed.
    killed.Kill();
    EXPECT_EQ(resumed, 2);
    awaitTween(completing, resumed).Forget();  // already over: goes straight on
    EXPECT_EQ(resumed, 3);
    EXPECT_TRUE(logged.empty());
}

TEST_F(TweenManagerTest, AwaitingTaskGoesOnQuietlyAfterReset) {
    float value = 0.0f;
    bool resumed = false;
    [](Tween tween, bool& flag) -> Task<> {
        co_await tween.AwaitCompletion();
        flag = true;
    }(FloatTween(value, 1.0f, 1.0f), resumed)
                                       .Forget();
    // Unlike Kill(), Reset() does not run the awaiting task from within the call; the task goes on
    // in the next frame.
    Tweens().Reset();
    EXPECT_FALSE(resumed);
    Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(TweenManagerTest, SetterThatThrowsEndsOnlyItsTween) {
    float value = 0.0f;
    // Throws at its first write. Two frames with a single log entry show that the tween was
    // removed and not tried again.
    Tweens().To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    FloatTween(value, 1.0f, 0.5f);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(logged, std::vector<std::string>{"setter broke"});
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}
