/*
 * Drives clips and particles by hand-made frames and checks what they do to scale, alpha and
 * callbacks. Clips run as tweens, so a frame here is a step of Time followed by an update of the
 * shared TweenManager; particles are stepped directly with Simulate.
 */
#include "engine/render/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    // Time moves first, so the update sees the new step. At the default 0.05 s, four frames make
    // the 0.2 s of a fade.
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            Time::Advance(seconds);
            TweenManager::Instance().Update();
        }
    }
    TestSupport::TouchScene scene;
};

TEST_F(AnimationTest, ShowTriggerPopsTheUnitToItsSizeAndReportsTheEnd) {
    GameObject& unit = scene.Create("Unit");
    auto& animator = unit.AddComponent<Animator>();
    animator.AddClip(AnimationClip::Pop("Show", 0.25f));
    std::vector<std::string> finished;
    const auto onFinished = animator.onFinished.Subscribe([&](const std::string& name) { finished.push_back(name); });

    animator.SetTrigger(Animator::StringToHash("Show"));
    EXPECT_EQ(unit.transform().localScale().x, 0.0f);
    // Three frames are 0.15 s of the 0.25 s clip; three more reach 0.30 s, past the end, where the
    // scale must be exactly one with no overshoot left.
    Frames(3);
    EXPECT_GT(unit.transform().localScale().x, 1.0f);  // past its size on the way
    Frames(3);
    EXPECT_EQ(unit.transform().localScale(), Vector3::One());
    EXPECT_EQ(finished, std::vector<std::string>{"Show"});
    EXPECT_FALSE(animator.isPlaying());
}

TEST_F(AnimationTest, FadeInAndOutOnACanvasGroupAndPausedGameTime) {
    GameObject& panel = scene.Create("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& animation = panel.AddComponent<Animation>();
    animation.AddClip(AnimationClip::Fade("FadeIn", 0, 1, 0.2f));
    animation.AddClip(AnimationClip::Fade("FadeOut", 1, 0, 0.2f));
    EXPECT_FALSE(animation.Play("Wobble"));
    EXPECT_EQ(group.alpha, 1.0f);  // an unknown clip changes nothing

    ASSERT_TRUE(animation.Play());  // the first clip is the default
    EXPECT_TRUE(animation.IsPlaying("FadeIn"));
    Time::SetTimeScale(0.0f);
    // Ten frames would be 0.5 s, more than the whole fade, but at time scale 0 the alpha has to
    // stay at its start.
    Frames(10);
    EXPECT_EQ(group.alpha, 0.0f);  // game time stands still
    Time::SetTimeScale(1.0f);
    Frames(4);
    EXPECT_EQ(group.alpha, 1.0f);

    animation.unscaledTime = true;
    ASSERT_TRUE(animation.Play("FadeOut"));
    Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(group.alpha, 0.0f);  // windows animate while the game is paused
    // The time scale is static state and is put back so that it does not leak out of this test.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimationTest, FadeOfSpritesWithoutGroupAndStopOnDestroy) {
    GameObject& object = scene.Create("Select");
    auto& sr = object.CreateChild("Frame").AddComponent<SpriteRenderer>();
    auto& animation = object.AddComponent<Animation>();
    animation.AddClip(AnimationClip::Fade("FadeOut", 1, 0, 0.2f));
    animation.Play("FadeOut");
    Frames(2);
    // Two frames are 0.1 s of 0.2 s, half of the way from 1 to 0. The clip sits on the parent, so
    // the fade has to reach the child's sprite.
    EXPECT_NEAR(sr.color.a, 0.5f, 1e-4f);
    GameObject::Destroy(&object);
    scene.EndFrame();
    Frames(4);  // the tween dies with its object: nothing touches freed memory
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST(ParticleSystem, ReportsOnceWhenTheLastParticleIsGone) {
    TestSupport::TouchScene scene;
    auto& effect = scene.Create("Stone").AddComponent<ParticleSystem>();  // plays on waking
    effect.lifetime = 0.5f;
    int stopped = 0;
    const auto onStopped = effect.onStopped.Subscribe([&] { ++stopped; });
    EXPECT_EQ(effect.ParticleCount(), static_cast<std::size_t>(effect.burstCount));
    // Five steps make 0.5 s and the effect must still be alive; ten make 1.0 s and it must be
    // gone. The exact moment in between is left open.
    for (int i = 0; i < 5; ++i) effect.Simulate(0.1f);
    EXPECT_TRUE(effect.IsAlive());
    EXPECT_EQ(stopped, 0);
    for (int i = 0; i < 5; ++i) effect.Simulate(0.1f);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(stopped, 1);
    effect.Simulate(0.1f);
    EXPECT_EQ(stopped, 1);
    effect.Play();
    for (int i = 0; i < 20; ++i) effect.Simulate(0.1f);
    EXPECT_EQ(stopped, 2);
}

}  // namespace
