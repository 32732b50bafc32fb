// Headless drawing through SDL's software renderer, and the frames it leaves undrawn.
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "support/TestHost.h"

using namespace Engine;
using Engine::Testing::TestHost;

namespace {

// Boots a scene that holds just a camera with a plain background, so nothing moves and the
// expected pixels are known. The three steps in SetUp leave the first draw behind before a test
// begins.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.RegisterScene("Still", [this](Scene& scene) {
            GameObject& object = scene.CreateObject("Camera");
            camera = &object.AddComponent<Camera>();
            camera->backgroundColor = Color::FromRgba8(10, 200, 30);
        });
        // Switched on before Boot, so the scene's first frame is drawn too.
        host.Backend().SetDrawing(true);
        host.Boot("Still");
        host.StepFrames(3);
    }

    // Frames drawn by the next step.
    long DrawnByNextFrame() {
        // The backend's counter runs on from boot, so one step is measured by the difference.
        const long before = host.Backend().DrawnFrames();
        host.Step();
        return host.Backend().DrawnFrames() - before;
    }

    TestHost host;
    // Set while Boot builds the scene, and owned by its object there.
    Camera* camera = nullptr;
};

TEST_F(HeadlessBackendTest, DrawsThroughTheSoftwareRendererWhenAsked) {
    const auto frame = host.Backend().LastFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), HeadlessBackend::DefaultSize.x);
    // A point in the middle of the frame, where nothing covers the background; it reads back fully
    // opaque.
    EXPECT_EQ(frame->At(540, 960), (Pixel{10, 200, 30, 255}));
}

TEST_F(HeadlessBackendTest, AFrameAtRestIsNotDrawnAgain) {
    EXPECT_EQ(host.Backend().DrawnFrames(), 1);  // the first frame only
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DrawnByNextFrame(), 0);
    // One frame from boot, three from SetUp and five from the loop above: nine presented, of which
    // one was drawn.
    EXPECT_EQ(host.Backend().PresentedFrames(), 1 + 3 + 5);  // the loop itself kept running
}

TEST_F(HeadlessBackendTest, ATweenATouchAResizeOrAChangeMakesTheNextFrameDraw) {
    float value = 0.0f;
    // The setter writes a local variable that nothing on screen shows, so the draw can come from
    // the running tween alone.
    TweenManager::Instance().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.05f);
    EXPECT_EQ(DrawnByNextFrame(), 1) << "a running tween";
    // Ten frames outlast the 0.05 second tween; otherwise its draws would be mixed up with those
    // of the causes tested next.
    host.StepFrames(10);
    EXPECT_EQ(DrawnByNextFrame(), 0) << "the tween has ended";

    host.Backend().Push({PointerEvent::Kind::Down, 0, 10, 10});
    EXPECT_EQ(DrawnByNextFrame(), 1) << "a touch";
    // A touch is good for one frame. The return to rest also shows that the next draw belongs to
    // the resize.
    EXPECT_EQ(DrawnByNextFrame(), 0);

    host.Backend().SetScreenSize({600, 800});
    EXPECT_EQ(DrawnByNextFrame(), 1) << "a resize";
    EXPECT_EQ(host.Backend().LastFrame()->Width(), 600);

    // Just the field is written, with no call to announce it, so the change has to be noticed from
    // the scene itself.
    camera->backgroundColor = Color::FromRgba8(200, 10, 30);
    EXPECT_EQ(DrawnByNextFrame(), 1) << "something that shows changed";
    // The centre of the 600 by 800 frame set above.
    EXPECT_EQ(host.Backend().LastFrame()->At(300, 400), (Pixel{200, 10, 30, 255}));
    EXPECT_EQ(DrawnByNextFrame(), 0);
}

}  // namespace
