/*
 * Checks that the board camera fits content into a given part of the screen, and that in a running
 * scene it keeps the whole classic board in view. The first test calls the static fitting function
 * alone and projects its result back by hand. The second loads a setting, builds a scene around
 * it, resizes the window and at last destroys the camera to see its subscriptions go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "src/board/BaseCamera.h"
#include "src/board/GameSetting.h"
#include "src/board/GameSettingHolder.h"
#include "tests/src/board/InputSceneFixture.h"

namespace Core::Game {
namespace {

// Where a world point lands on the screen for a placement.
Engine::Vector2 OnScreen(const BaseCamera::Placement& p, Engine::Vector2Int screen, Engine::Vector2 world) {
    // The placement's size is half the view's height in world units: a screen 1920 pixels high
    // with size 9.6 shows 100 pixels a unit. Both axes share this scale.
    const float ppu = static_cast<float>(screen.y) / (2.0f * p.size);
    return {screen.x * 0.5f + (world.x - p.x) * ppu, screen.y * 0.5f + (world.y - p.y) * ppu};
}

TEST(BaseCamera, FitsTheContentIntoTheFreeSpaceCentredAndAsLargeAsTheMarginAllows) {
    const struct {
        const char* name;
        Engine::Rect content;
        Engine::Rect space;
        Engine::Vector2Int screen;
    } cases[] = {
        {"wide board in a tall space", {-5, -0.5f, 10, 6.5f}, {0, 250, 1080, 1400}, {1080, 1920}},
        {"tall content in a flat space", {-4, -8, 8, 13}, {0, 80, 960, 400}, {960, 540}},
        {"space off the screen's middle", {-3, -0.5f, 6, 4.5f}, {0, 100, 540, 300}, {540, 960}},
    };
    // Width limits the first case (1080 / 10 = 108 pixels a unit against 1400 / 6.5 = 215), height
    // the other two (400 / 13 = 31 against 120, 300 / 4.5 = 67 against 90), so both ways of
    // touching the margin are met.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BaseCamera::Placement p = BaseCamera::Fit(c.content, c.space, c.screen);
        const Engine::Vector2 low = OnScreen(p, c.screen, c.content.min());
        const Engine::Vector2 high = OnScreen(p, c.screen, c.content.max());
        const float mx = c.space.width * BaseCamera::Margin, my = c.space.height * BaseCamera::Margin;
        EXPECT_GE(low.x, c.space.x + mx - 0.5f);
        EXPECT_LE(high.x, c.space.x + c.space.width - mx + 0.5f);
        EXPECT_GE(low.y, c.space.y + my - 0.5f);
        EXPECT_LE(high.y, c.space.y + c.space.height - my + 0.5f);
        const bool touchesSides = std::abs(low.x - (c.space.x + mx)) < 0.5f;
        const bool touchesTop = std::abs(high.y - (c.space.y + c.space.height - my)) < 0.5f;
        // One touching axis is enough, since the other may have room to spare; a placement smaller
        // than needed would touch neither.
        EXPECT_TRUE(touchesSides || touchesTop) << "as large as it fits";
        EXPECT_NEAR((low.x + high.x) * 0.5f, c.space.center().x, 0.5f);
        EXPECT_NEAR((low.y + high.y) * 0.5f, c.space.center().y, 0.5f);
    }
}

// The board's outline in the world: tiles two units wide and one high, buildings rising 1.5 units above their cell.
struct Outline {
    float left, right, bottom, top;
};
// A 5 x 5 board gives left -5, right 5, bottom -0.5 and top 4 + 1.5 = 5.5.
Outline BoardOutline(const GameConfig& config) {
    const float w = static_cast<float>(config.Width - 1);
    const float h = static_cast<float>(config.Height - 1);
    return {-h - 1.0f, w + 1.0f, -0.5f, (w + h) / 2.0f + 1.5f};
}

class ClassicCamera {
public:
    explicit ClassicCamera(Engine::Vector2Int screen)
        : scene(screen, [this](Engine::Scene& s) {
              s.AddInstaller<SettingInstaller>(settings);
              auto& object = s.CreateObject("Main Camera");
              object.transform().SetPosition({0.25f, 0.0f, -10.0f});
              camera = &object.AddComponent<Engine::Camera>();
              object.AddComponent<BaseCamera>();
          }) {}

    bool ShowsWholeBoard() const {
        const Outline o = BoardOutline(settings.Config());
        const auto size = Engine::Screen::size();
        for (const Engine::Vector3 corner : {Engine::Vector3{o.left, o.bottom}, Engine::Vector3{o.right, o.top}}) {
            const Engine::Vector3 at = camera->WorldToScreenPoint(corner);
            if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(size.x) || at.y > static_cast<float>(size.y))
                return false;
        }
        return true;
    }

    struct SettingInstaller final : Engine::IInstaller {
        explicit SettingInstaller(GameSettingHolder& holder) : holder(holder) {}
        void Install(Engine::DiContainer& container) override { container.BindInstance(holder); }
        GameSettingHolder& holder;
    };

    // Filled before the scene is built, as the game loader does.
    GameSettingHolder settings;
    // Exists for its initializer: members are built in declaration order, so the settings are
    // filled before the scene's builder binds them. The camera pointer also stands before the
    // scene, or its null initializer could wipe what the builder stored.
    bool classic = Classic(settings);
    Engine::Camera* camera = nullptr;
    Testing::InputScene scene;

private:
    static bool Classic(GameSettingHolder& holder) {
        holder.SetSetting(GameSetting::LoadFromFile(Engine::Resources::PathOf("ClassicGameSetting.json")));
        return true;
    }
};

// Without bars the board has the whole screen.
TEST(BaseCamera, FramesTheClassicBoardInEitherOrientationAndFollowsTheWindow) {
    ClassicCamera game({1080, 1920});
    ASSERT_EQ(game.settings.Config().Width, 5);
    ASSERT_EQ(game.settings.Config().Height, 5);
    EXPECT_FLOAT_EQ(game.camera->transform().position().z, -10.0f) << "z is the scene's";
    EXPECT_TRUE(game.ShowsWholeBoard());

    const Engine::Vector2Int windows[] = {{1920, 1080}, {960, 540}, {540, 960}, {1080, 1920}};
    for (const Engine::Vector2Int window : windows) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        game.scene.Resize(window);
        EXPECT_TRUE(game.ShowsWholeBoard());
        // The ground of 5 x 5 cells runs from -0.5 to 4.5, so its middle is at height 2; the
        // buildings' extra height does not shift the view.
        const Engine::Vector3 centre = game.camera->WorldToScreenPoint({0.0f, 2.0f, 0.0f});
        EXPECT_NEAR(centre.x, window.x * 0.5f, 1.0f) << "the ground's middle in the screen's";
        EXPECT_NEAR(centre.y, window.y * 0.5f, 1.0f);
    }

    auto& manager = game.scene.Get<DeviceOrientationManager>();
    // The destroy is deferred to the step below, so the subscriptions are checked only after it.
    // The camera pointer must not be used from there on.
    Engine::GameObject::Destroy(&game.camera->gameObject());
    game.scene.host.Step();
    EXPECT_FALSE(manager.OnOrientationChange.HasSubscribers()) << "a destroyed camera stops listening";
    EXPECT_FALSE(manager.OnResolutionChange.HasSubscribers());
}

}  // namespace
}  // namespace Core::Game
