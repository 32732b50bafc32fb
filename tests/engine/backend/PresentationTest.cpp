// The presentation joined to a headless frame loop: touches go through the backend's events into the frame.
#include "engine/backend/sdl/Presentation.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestHost.h"
#include "support/TouchInjector.h"

using namespace Engine;

namespace {

// Boots a menu with one animated button on a headless host. The scene is built by a callback,
// which has to be registered before Boot asks for it by name.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.RegisterScene("Menu", [this](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera>();
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.ReplaceTransform<RectTransform>();
            canvas.AddComponent<Canvas>();
            GameObject& play = canvas.CreateChild("Play");
            play.ReplaceTransform<RectTransform>().sizeDelta = {400, 160};
            play.AddComponent<Image>();
            // The subscription is kept in a member, because letting go of it would end the
            // counting.
            counting = play.AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
            auto& animator = play.AddComponent<Animator>();
            animator.AddClip(AnimationClip::Pop("Show", 0.2f));
            // Names the clip added just above, so the pop starts with the scene and without a call
            // from a test.
            animator.playOnAwake = "Show";
        });
        host.Boot("Menu");
    }

    Engine::Testing::TestHost host;
    // Built from the host, so it has to be declared after it.
    TestSupport::TouchInjector finger{host};
    int clicks = 0;
    Engine::ScopedSubscription counting;
};

TEST_F(PresentationTest, ClickThroughTheHeadlessBackendRaisesTheButton) {
    GameObject* play = host.ActiveScene().Find("Play");
    ASSERT_TRUE(play);
    finger.Click(*play);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PresentationTest, DragThroughTheFrameLoopIsTouchZero) {
    // Each touch change is followed by one frame, because the phases are read frame by frame; two
    // changes in one frame could not be told apart here.
    finger.Down({100, 100});
    finger.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    finger.MoveTo({100, 160});
    finger.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger went from y 100 to 160 with x unchanged, hence (0, 60).
    EXPECT_EQ(Input::GetTouch(0).delta, (Vector2{0, 60}));
    finger.Up({100, 160});
    finger.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still reported for the frame in which it ended and is gone in the next.
    finger.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PresentationTest, ClipsPlayOnTheLoopsTweenPhase) {
    GameObject* play = host.ActiveScene().Find("Play");
    ASSERT_TRUE(play);
    // Right after Boot the pop has begun but not finished, so the button is still below full size.
    EXPECT_LT(play->transform().localScale().x, 1.0f);
    // The 20 frames have to cover the clip's 0.2 s, which takes at least 10 ms a frame.
    host.StepFrames(20);
    // Compared exactly: the clip has to land on full scale, not just near it.
    EXPECT_EQ(play->transform().localScale(), Vector3::One());
}

}  // namespace
