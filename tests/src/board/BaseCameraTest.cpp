/*
 * Checks the camera's height and size for a board, first as a plain calculation and then on a live
 * camera in a scene. The scene part loads the classic board's settings, lets the camera component
 * place itself, and projects the board's outline to the screen to see that it fits. Resizing the
 * window must reframe the camera, and destroying it must end its subscriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

using G = GeneralDeviceOrientation;
using Framing = BaseCamera::Framing;

TEST(BaseCamera, TheBoardsLargerSideAndTheOrientationChooseHeightAndSize) {
    // The larger side picks the row, so 4x6 is framed as 6. For sides 3 to 6 the height is half
    // the side, as 5 gives 2.5. The sides outside that range tried here, 0, 2 and 7, get the
    // framing of 4.
    const struct {
        int width;
        int height;
        G orientation;
        Framing expected;
    } cases[] = {
        {3, 3, G::Portrait, {1.5f, 6.25f}}, {3, 2, G::Landscape, {1.5f, 2.5f}}, {4, 4, G::Portrait, {2.0f, 8.5f}},
        {4, 6, G::Portrait, {3.0f, 12.5f}}, {6, 6, G::Landscape, {3.0f, 4.5f}}, {5, 5, G::Portrait, {2.5f, 10.5f}},
        {5, 4, G::Landscape, {2.5f, 3.5f}}, {7, 7, G::Landscape, {2.0f, 3.0f}}, {2, 2, G::Portrait, {2.0f, 8.5f}},
        {0, 0, G::Landscape, {2.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(BaseCamera::FramingFor(std::max(c.width, c.height), c.orientation), c.expected);
    }
}

// The board's outline in the world: tiles two units wide and one high, buildings rising 1.5 units above their cell.
struct Outline {
    float left, right, bottom, top;
};
Outline BoardOutline(const GameConfig& config) {
    const float w = static_cast<float>(config.Width - 1);
    const float h = static_cast<float>(config.Height - 1);
    // The cell positions run from 0 to w and h, with half a tile added around them. For 5x5, w and
    // h are 4, which gives left -5, right 5, bottom -0.5 and top 4 + 1.5 = 5.5.
    return {-h - 1.0f, w + 1.0f, -0.5f, (w + h) / 2.0f + 1.5f};
}

// Builds a scene with one camera on the classic board. The order of its members matters, since the
// scene's set-up function uses the ones declared before it.
class ClassicCamera {
public:
    explicit ClassicCamera(Engine::Vector2Int screen)
        : scene(screen, [this](Engine::Scene& s) {
              s.AddInstaller<SettingInstaller>(settings);
              auto& object = s.CreateObject("Main Camera");
              // The unusual x of 0.25 lets the test see that framing changes y and leaves x and z
              // alone.
              object.transform().SetPosition({0.25f, 0.0f, -10.0f});
              camera = &object.AddComponent<Engine::Camera>();
              object.AddComponent<BaseCamera>();
          }) {}

    bool ShowsWholeBoard() const {
        const Outline o = BoardOutline(settings.Config());
        const auto size = Engine::Screen::size();
        // Two opposite corners are enough, because the outline is a rectangle along the axes and
        // the camera is not turned.
        for (const Engine::Vector3 corner : {Engine::Vector3{o.left, o.bottom}, Engine::Vector3{o.right, o.top}}) {
            const Engine::Vector3 at = camera->WorldToScreenPoint(corner);
            if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(size.x) || at.y > static_cast<float>(size.y))
                return false;
        }
        return true;
    }

    // Hands this object's filled settings holder to the scene's container; it keeps a reference,
    // so the holder must outlive it.
    struct SettingInstaller final : Engine::IInstaller {
        explicit SettingInstaller(GameSettingHolder& holder) : holder(holder) {}
        void Install(Engine::DiContainer& container) override { container.BindInstance(holder); }
        GameSettingHolder& holder;
    };

    // Filled before the scene is built, as the game loader does.
    GameSettingHolder settings;
    // The flag exists for its initialiser, which loads the settings at this point: after the
    // holder is built and before the scene needs it.
    bool classic = Classic(settings);
    // Must stay above scene: the scene's set-up function assigns it, and a later initialiser would
    // set it back to null.
    Engine::Camera* camera = nullptr;
    // Declared last, so it is built after the members it uses and destroyed before them.
    Testing::InputScene scene;

private:
    static bool Classic(GameSettingHolder& holder) {
        holder.SetSetting(GameSetting::LoadFromFile(Engine::Resources::PathOf("ClassicGameSetting.json")));
        return true;
    }
};

TEST(BaseCamera, FramesTheClassicBoardInEitherOrientationAndFollowsTheWindow) {
    ClassicCamera game({1080, 1920});
    // The expected 2.5 and 10.5 are the portrait framing for a side of 5, so the size of the
    // loaded board is confirmed first.
    ASSERT_EQ(game.settings.Config().Width, 5);
    ASSERT_EQ(game.settings.Config().Height, 5);
    EXPECT_FLOAT_EQ(game.camera->transform().position().y, 2.5f);
    EXPECT_FLOAT_EQ(game.camera->orthographicSize, 10.5f);
    EXPECT_FLOAT_EQ(game.camera->transform().position().x, 0.25f) << "x and z are the scene's";
    EXPECT_FLOAT_EQ(game.camera->transform().position().z, -10.0f);
    EXPECT_TRUE(game.ShowsWholeBoard());

    // The steps cover a turn, a new size in the same orientation, a turn at the smaller size, and
    // a return to the first window.
    const Engine::Vector2Int windows[] = {{1920, 1080}, {960, 540}, {540, 960}, {1080, 1920}};
    for (const Engine::Vector2Int window : windows) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        game.scene.Resize(window);
        EXPECT_FLOAT_EQ(game.camera->orthographicSize, window.x > window.y ? 3.5f : 10.5f);
        EXPECT_FLOAT_EQ(game.camera->transform().position().y, 2.5f);
        EXPECT_TRUE(game.ShowsWholeBoard());
    }

    // Fetched before the camera is destroyed, so its subscriber lists can be read afterwards.
    auto& manager = game.scene.Get<DeviceOrientationManager>();
    Engine::GameObject::Destroy(&game.camera->gameObject());
    // The subscriptions are checked after a step, which lets the requested destruction take
    // effect.
    game.scene.host.Step();
    EXPECT_FALSE(manager.OnOrientationChange.HasSubscribers()) << "a destroyed camera stops listening";
    EXPECT_FALSE(manager.OnResolutionChange.HasSubscribers());
}

}  // namespace
}  // namespace Core::Game
