/*
 * Checks what the SDL backend reports and draws, without a person at the window. Sizes and
 * hand-made SDL events go in; PollEvents and Translate turn them into PlatformEvents, and
 * InputSystem::OnFrame passes those on with the screen size to Input. The fixture's tests share a
 * scene and an 800x600 backend, made anew for each test. The last two tests do without the
 * fixture: one asks for a mixer under an unusable audio driver, the other runs a table of screen
 * sizes through FittingSize.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

// Starts out at 800x600, which is landscape; the finger coordinates expected below are worked out
// from this size.
class SdlBackendTest : public ::testing::Test {
protected:
    TestSupport::TouchScene scene;
    SdlBackend backend{Vector2Int{800, 600}};
};

TEST_F(SdlBackendTest, ResizingToPortraitChangesTheReportedOrientation) {
    // A first frame at the starting size sets the landscape baseline that the later change is
    // measured against.
    InputSystem::OnFrame(backend.PollEvents(), backend.ScreenSize());
    EXPECT_EQ(backend.ScreenSize(), (Vector2Int{800, 600}));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);

    backend.SetScreenSize({450, 800});
    // Polled after the resize, so that the events and the size given to OnFrame belong to the same
    // frame.
    const PlatformEvents events = backend.PollEvents();
    InputSystem::OnFrame(events, backend.ScreenSize());
    EXPECT_EQ(backend.ScreenSize(), (Vector2Int{450, 800}));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
}

TEST_F(SdlBackendTest, LeftButtonIsPointerZeroAndFingersGetTheirOwnIds) {
    // SDL_Event is a union, so the coordinates have to go into the member that matches the type:
    // motion for moves, button for presses and releases.
    auto mouse = [](Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    };
    // SDL gives finger positions as fractions of the window, so x 0.5 and y 0.25 stand for (400,
    // 150) at 800x600.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // Gathers the results of all the calls below, in order. Eight events go in and five come out:
    // the hover, the right button and the unknown finger leave nothing.
    PlatformEvents out;
    backend.Translate(mouse(SDL_MOUSEMOTION, 5, 5), out);  // hovering is no touch
    backend.Translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), out);
    backend.Translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), out);
    // The same kind of event as the hover above, but now the left button is down, so it counts as
    // a move.
    backend.Translate(mouse(SDL_MOUSEMOTION, 30, 40), out);
    backend.Translate(mouse(SDL_MOUSEBUTTONUP, 30, 40), out);
    backend.Translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), out);
    backend.Translate(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f), out);  // never went down
    backend.Translate(finger(SDL_FINGERUP, 77, 0.5f, 0.5f), out);

    // The mouse holds id 0, and SDL's finger 77 is given the small id 1 for both its down and its
    // up. Its last y is 0.5 * 600 = 300.
    const struct {
        PointerEvent::Kind kind;
        std::int64_t id;
        float x, y;
    } expected[] = {{PointerEvent::Kind::Down, 0, 10, 20},
                    {PointerEvent::Kind::Move, 0, 30, 40},
                    {PointerEvent::Kind::Up, 0, 30, 40},
                    {PointerEvent::Kind::Down, 1, 400, 150},
                    {PointerEvent::Kind::Up, 1, 400, 300}};
    // Fatal on purpose: with fewer events than expected, the loop would read past the end.
    ASSERT_EQ(out.pointers.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.pointers[i].kind, expected[i].kind);
        EXPECT_EQ(out.pointers[i].pointerId, expected[i].id);
        EXPECT_FLOAT_EQ(out.pointers[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(out.pointers[i].y, expected[i].y);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend.Translate(quit, out);
    EXPECT_TRUE(out.quitRequested);
}

TEST_F(SdlBackendTest, PresentDrawsTheSceneIntoTheWindowFrame) {
    scene.Create("Camera").AddComponent<Camera>().backgroundColor = Color::FromRgba8(10, 200, 30);
    EXPECT_TRUE(backend.Present(false));
    const auto frame = backend.ReadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 800);
    // Nothing but the camera is in the scene, so the middle pixel shows its background colour,
    // fully opaque.
    EXPECT_EQ(frame->At(400, 300), (Pixel{10, 200, 30, 255}));
}

TEST(MixerAudioDevice, NoDeviceIsAWarningAndNoMixer) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer getenv returned. The pointer itself
    // is still used to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    auto old = Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    EXPECT_EQ(MixerAudioDevice::Open(), nullptr);
    // The sink refers to the local list of warnings, so the old one is put back before the first
    // fatal check can leave the test.
    Log::SetSink(std::move(old));
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No audio device"), std::string::npos);
}

}  // namespace

namespace {

TEST(SdlBackend, TheWindowTakesTheTallestPhoneShapeTheScreenHolds) {
    // The window keeps a 9:16 shape, rounded down: a height of 1080 gives 607.5, so 607, and a
    // width of 500 gives 888.9, so 888.
    const struct {
        Vector2Int screen, window;
    } cases[] = {
        {{1920, 1080}, {607, 1080}},                                // a landscape desktop: as tall as it is
        {{2560, 1440}, {810, 1440}}, {{3840, 2160}, {1080, 1920}},  // never past a phone's 1080x1920
        {{500, 2000}, {500, 888}},                                  // narrower than tall: as wide as it is
        {{0, 0}, {540, 960}},                                       // no screen reported
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlBackend::FittingSize(c.screen), c.window) << c.screen.x << "x" << c.screen.y;
}

}  // namespace
