/*
 * Checks that a ScreenshotHandler takes one picture per request at the end of a frame, announces
 * it and writes it as a PNG. The fixture boots a scene with a camera of a known background colour
 * and notes the size and centre pixel of what the event delivers. Other tests cover names that
 * would leave the data folder and the link to the orientation event.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Color.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/frame/ScreenshotHandler.h"
#include "support/TestHost.h"

namespace Core {
namespace {

class ScreenshotHandlerTest : public ::testing::Test {
protected:
    ScreenshotHandlerTest() {
        // Pictures of the frame are drawn by the backend's renderer, as in the game.
        Engine::SdlImages::InstallGraphics();
        host.RegisterScene("Dev", [this](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateObject("Camera");
            object.transform().SetPosition({0, 0, -10});
            object.AddComponent<Engine::Camera>().backgroundColor = Engine::Color::FromRgba8(200, 40, 40);
            handler = &object.AddComponent<ScreenshotHandler>();
            // The event is passed in while the scene is still being built, so the handler has it
            // by the time the boot is over.
            handler->Constructor(orientationChange);
            capturing = handler->OnScreenshot.Subscribe([this](const Engine::Texture& picture) {
                // Size and colour are copied out here, so the test does not hold on to the picture
                // after the event.
                captured = {picture.Width(), picture.Height()};
                centre = picture.GetStraight(picture.Width() / 2, picture.Height() / 2);
            });
        });
        host.Boot("Dev");
    }

    Engine::Event<> orientationChange;  // the orientation manager's, which outlives the scene's objects
    Engine::Testing::TestHost host;
    ScreenshotHandler* handler = nullptr;
    Engine::ScopedSubscription capturing;
    Engine::Vector2Int captured{};
    Engine::Color centre{};
};

TEST_F(ScreenshotHandlerTest, ACaptureAtTheAskedSizeIsToldAndWrittenAsPngInTheDataFolder) {
    // The fractions are cut off, not rounded: 670.9 becomes 670 and 500.2 becomes 500.
    handler->TakeScreenShot(670.9f, 500.2f, "menu");
    EXPECT_EQ(captured, (Engine::Vector2Int{0, 0})) << "taken when the frame has been made";
    host.Step();
    EXPECT_EQ(captured, (Engine::Vector2Int{670, 500}));
    // The scene has nothing but the background, so the centre pixel shows its red of 200, about
    // 0.784; the tolerance allows some five steps of 255.
    EXPECT_NEAR(centre.r, 200 / 255.0f, 0.02f) << "the camera's picture";
    const auto file = Engine::Application::persistentDataPath() / "menu.png";
    EXPECT_EQ(handler->LastFile(), file);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    host.Step();
    EXPECT_EQ(handler->LastFile(), file) << "one capture per request";
}

TEST_F(ScreenshotHandlerTest, ANameWithFoldersInItWritesNothing) {
    // A way up, an absolute path, a subfolder and no name at all are refused alike.
    for (const char* name : {"../outside", "/tmp/absolute", "a/b", ""}) {
        SCOPED_TRACE(name);
        handler->TakeScreenShot(64, 64, name);
        // Captures wait for a frame, so a wrongly accepted request would show its file after this
        // step.
        host.Step();
        EXPECT_FALSE(handler->LastFile().has_value());
    }
    // The place where the first name would have ended up, one level above the data folder.
    EXPECT_FALSE(std::filesystem::exists(Engine::Application::persistentDataPath().parent_path() / "outside.png"));
    EXPECT_TRUE(host.Log().Contains(Engine::LogLevel::Error, "not a plain file name"));
}

TEST_F(ScreenshotHandlerTest, ListensToTheOrientationOnlyWhileEnabled) {
    EXPECT_EQ(orientationChange.SubscriberCount(), 1u);
    orientationChange.Raise();
    // Disabling must remove the subscription itself, since the event lives longer than the
    // handler.
    handler->SetEnabled(false);
    EXPECT_EQ(orientationChange.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace Core
