// How the two game scenes stand on the screen with the banner up: no button under the banner, and the board with
// its block whole and centred between the bars, at the window sizes players have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MissionPlay.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/ads/BannerStripView.h"
#include "src/board/SpriteOutline.h"
#include "src/frame/SceneProvider.h"
#include "src/modes/MissionSettingsHolder.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using TestSupport::Screenshot;

// A screen rectangle in pixels, origin bottom left.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    // The rect's local corners go through its transform and are sorted per axis, so a mirrored
    // rect still gives left <= right. Two opposite corners are enough only while the rect is not
    // turned at an odd angle.
    static Box Of(const Engine::RectTransform& rect) {
        const Engine::Rect r = rect.rect();
        const Engine::Vector3 low = rect.TransformPoint({r.x, r.y, 0.0f});
        const Engine::Vector3 high = rect.TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
    }
    // Corners are taken from the sprite's world bounds at z 0 and are not sorted, so this counts
    // on a camera that is neither rolled nor mirrored.
    static Box Of(const Engine::SpriteRenderer& sprite, const Engine::Camera& camera) {
        const Engine::Vector2 centre = sprite.BoundsCenter(), half = sprite.BoundsSize() * 0.5f;
        const Engine::Vector3 low = camera.WorldToScreenPoint({centre.x - half.x, centre.y - half.y, 0.0f});
        const Engine::Vector3 high = camera.WorldToScreenPoint({centre.x + half.x, centre.y + half.y, 0.0f});
        return {low.x, low.y, high.x, high.y};
    }
    // The comparisons are strict, so boxes that share just an edge do not meet: a button whose
    // bottom is 100 is clear of a banner whose top is 100.
    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    // Grows this box to cover both. A default Box is a point at the origin and would pull the
    // result to the screen's corner, so start from a real part.
    void Add(const Box& other) {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
    // Coordinates are cut to whole pixels, so an edge at 99.9 prints as 99 and two edges may read
    // the same in a trace although their check failed.
    std::string Text() const {
        return "[" + std::to_string(static_cast<int>(left)) + ", " + std::to_string(static_cast<int>(bottom)) + " .. " +
               std::to_string(static_cast<int>(right)) + ", " + std::to_string(static_cast<int>(top)) + "]";
    }
};

struct Case {
    bool mission;
    Engine::Vector2Int window;
};

// Gives names such as "mission-540x960", used both in failure traces and in picture file names, so
// each scene and size pair needs its own.
std::string Name(const Case& c) {
    return std::string(c.mission ? "mission" : "classic") + "-" + std::to_string(c.window.x) + "x" +
           std::to_string(c.window.y);
}

class GameSceneLayout : public MissionPlay {
protected:
    // Set in the constructor so that it holds before SetUp and the test body run; Open fails if no
    // banner appears.
    GameSceneLayout() { TestSupport::OfflineProbe::SetAdsOnline(true); }

    // The scene at this window size, its banner up and its board at rest.
    void Open(const Case& c, const std::shared_ptr<const GameMissionSetting>& mission = nullptr) {
        // The size is set before the scene is entered, so the scene loads at it. Changing it under
        // a running scene is the turning test's case.
        road.host.Backend().SetScreenSize(c.window);
        ToMenu();
        // The tests call Open in a loop with the previous case's scene still up, so the menu is
        // loaded directly when ToMenu has not ended there.
        if (!road.InScene(Core::Const::MenuScene)) {
            road.Scene<Core::SceneProvider>().LoadMenuScene();
            ASSERT_TRUE(road.host.StepUntil([this] { return road.InScene(Core::Const::MenuScene); }, 30));
            road.host.Step();
        }
        if (c.mission) {
            Play(mission ? mission : Missions().front());
        } else {
            road.PlayFromMenu();
        }
        ASSERT_TRUE(road.host.StepUntil([this] { return !Banners().empty(); }, 240)) << "no banner came up";
        // A banner may show before the layout and the board have settled, and the boxes are
        // measured right after Open.
        Seconds(1.0f);
    }

    std::vector<std::shared_ptr<const GameMissionSetting>> Missions() {
        return road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>()->settings;
    }

    std::vector<Box> Banners() {
        // Rects are read straight after this, so pending layout changes have to be applied first.
        Engine::Canvas::ForceUpdateCanvases();
        std::vector<Box> shown;
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (auto* strips = root->GetComponent<Core::AdsSystem::BannerStripView>())
                for (Engine::Image* strip : strips->Strips()) shown.push_back(Box::Of(*strip->rectTransform()));
        return shown;
    }

    // Every button the player can reach on the scene's canvas.
    std::vector<Engine::Button*> Buttons() {
        std::vector<Engine::Button*> found;
        for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects())
            if (root->GetComponent<Engine::Canvas>())
                for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) found.push_back(button);
        return found;
    }

    // A bar and everything shown in it.
    Box Bar(const std::string& path) {
        Engine::Canvas::ForceUpdateCanvases();
        auto& bar = *dynamic_cast<Engine::RectTransform*>(&road.Element(path).transform());
        // The bar's own rect counts even if it draws nothing. Children count only if they draw, so
        // empty containers do not widen it: a bar up to 100 with an icon reaching 130 ends at 130.
        Box box = Box::Of(bar);
        for (Engine::RectTransform* part : bar.gameObject().GetComponentsInChildren<Engine::RectTransform>())
            if (part->gameObject().GetComponent<Engine::Graphic>()) box.Add(Box::Of(*part));
        return box;
    }

    // What the camera shows of the scene's objects with these names: the pictures whole, the block under a
    // mission board by its visible slab.
    Box Shown(std::initializer_list<const char*> names) {
        const Engine::Camera& camera = *Engine::Camera::main();
        // The first part replaces the default box. Otherwise a lone part at [100, 200 .. 300, 400]
        // would come out as [0, 0 .. 300, 400].
        bool first = true;
        Box box;
        for (const char* name : names)
            for (Engine::GameObject* root : road.host.ActiveScene().GetRootGameObjects()) {
                // Names are compared with root objects only, and a name the scene lacks adds
                // nothing, so one list serves both scenes.
                if (root->name() != name) continue;
                for (Engine::SpriteRenderer* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>()) {
                    if (!sprite->sprite) continue;
                    Box part = Box::Of(*sprite, camera);
                    if (root->name() == "Cube") part = Slab(*sprite, camera);
                    if (first) box = part;
                    box.Add(part);
                    first = false;
                }
            }
        return box;
    }
    static Box Slab(const Engine::SpriteRenderer& sprite, const Engine::Camera& camera) {
        // The outline is in the sprite's local units, hence scaled and moved to the object's
        // position: at x 1, scale 2, an outline from -0.5 with width 1 runs from 0 to 2. Rotation
        // is not applied.
        const auto outline = Core::Game::SpriteOutline::OpaqueBounds(*sprite.sprite);
        const Engine::Vector3 at = sprite.transform().position(), scale = sprite.transform().lossyScale();
        const Engine::Vector3 low =
            camera.WorldToScreenPoint({at.x + outline->x * scale.x, at.y + outline->y * scale.y, 0.0f});
        const Engine::Vector3 high = camera.WorldToScreenPoint(
            {at.x + (outline->x + outline->width) * scale.x, at.y + (outline->y + outline->height) * scale.y, 0.0f});
        return {low.x, low.y, high.x, high.y};
    }

    // The window in the case must be the current screen size, since the right edge and the side
    // margins are measured from it.
    void ExpectFramed(const Case& c) {
        // The mission scene's bars stand on coloured bands, which count as part of them.
        Box up = Bar(c.mission ? "MissionUpPanel" : "UpPanel");
        Box down = Bar("BottomPanel");
        if (c.mission) {
            up.Add(Bar("UpBack"));
            down.Add(Bar("DownBack"));
        }
        const Box board = Shown({"GroundTiles", "GameUnits", "Cube"});
        // Units are left out here because they can reach past the tiles and would shift the
        // middle; they count only for clearance and size.
        const Box ground = Shown({"GroundTiles", "Cube"});
        SCOPED_TRACE("board " + board.Text() + " between " + down.Text() + " and " + up.Text());
        EXPECT_GE(board.bottom, down.top) << "the board stands clear of the bottom bar";
        EXPECT_LE(board.top, up.bottom) << "the board stands clear of the top bar";
        EXPECT_GE(board.left, 0.0f);
        EXPECT_LE(board.right, static_cast<float>(c.window.x));
        const float space = up.bottom - down.top;
        const float below = ground.bottom - down.top, above = up.bottom - ground.top;
        // The tolerance follows the free space: with bars at 300 and 1500 the space is 1200, so
        // the two gaps may differ by 24 pixels.
        EXPECT_NEAR(below, above, space * 0.02f) << "the ground is centred between the bars";
        EXPECT_NEAR(ground.left, static_cast<float>(c.window.x) - ground.right, c.window.x * 0.02f);
        // A tiny centred board would pass every check above. Either dimension is enough, since the
        // window's shape decides which one limits the board: at width 540 it must span more than
        // 432 pixels, or else over half the height between the bars.
        const bool fillsWidth = board.right - board.left > c.window.x * 0.8f;
        const bool fillsHeight = board.top - board.bottom > space * 0.5f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << "the board uses the space it has";
    }

    void ExpectNoButtonUnderBanner() {
        const std::vector<Box> banners = Banners();
        // With no banners or no buttons the loops below would check nothing and pass.
        ASSERT_FALSE(banners.empty());
        const std::vector<Engine::Button*> buttons = Buttons();
        ASSERT_FALSE(buttons.empty());
        for (const Box& banner : banners)
            for (Engine::Button* button : buttons)
                EXPECT_FALSE(Box::Of(*dynamic_cast<Engine::RectTransform*>(&button->transform())).Meets(banner))
                    << button->gameObject().name() << " stands under the banner " << banner.Text();
    }

    void Capture(const std::string& name) {
        Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath(name + ".png"));
    }
};

// The three upright sizes share the 9:16 shape and test scaling alone; 960 x 540 tests the wide
// shape.
const Case Cases[] = {{false, {540, 960}}, {false, {1080, 1920}}, {false, {1440, 2560}}, {false, {960, 540}},
                      {true, {540, 960}},  {true, {1080, 1920}},  {true, {1440, 2560}},  {true, {960, 540}}};

TEST_F(GameSceneLayout, NoButtonOfEitherSceneStandsUnderTheBannerAndTheBoardIsFramedBetweenTheBars) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(Name(c));
        Open(c);
        Capture("layout-" + Name(c));
        ExpectNoButtonUnderBanner();
        ExpectFramed(c);
    }
}

// The authored missions a player meets balloons and a countdown in, framed like the first at every size.
TEST_F(GameSceneLayout, TheFirstMissionsWithBalloonsAndWithATimeLimitAreFramedAtEverySize) {
    // The mission list is resolved from the project container, so start-up has to come before
    // Missions.
    ToMenu();
    std::shared_ptr<const GameMissionSetting> balloons, timed;
    for (const auto& mission : Missions()) {
        // The first match is kept for each kind, and one mission may serve as both.
        for (const auto& unit : mission->GameConfig.CustomSpawn)
            if (!balloons && unit.HasAttribute(Core::Game::GameUnitAttribute::IsBalloon)) balloons = mission;
        for (const auto& limit : mission->LimitationsData)
            if (!timed && limit.Type == LimitationType::Time) timed = mission;
    }
    ASSERT_TRUE(balloons && timed);
    for (const auto& [name, mission] : {std::pair{"balloons", balloons}, std::pair{"timed", timed}})
        for (const Case& c : Cases) {
            if (!c.mission) continue;
            SCOPED_TRACE(std::string(name) + " " + Name(c));
            Open(c, mission);
            Capture("layout-" + std::string(name) + "-" + Name(c));
            ExpectNoButtonUnderBanner();
            ExpectFramed(c);
        }
}

// The window turned while the scene runs: the banner comes back at its new place and the board follows.
TEST_F(GameSceneLayout, TurningTheWindowKeepsTheBannerOffTheButtonsAndTheBoardFramed) {
    for (const bool mission : {false, true}) {
        SCOPED_TRACE(mission ? "mission" : "classic");
        Open({mission, {1080, 1920}});
        // Open is not called again, so the running scene itself has to adapt to the new size.
        road.host.Backend().SetScreenSize({1920, 1080});
        // Leaves time for the banner to return; if it has not, the next check fails on its empty
        // list.
        Seconds(1.5f);
        ExpectNoButtonUnderBanner();
        ExpectFramed({mission, {1920, 1080}});
        // Turning back shows that nothing from the wide layout sticks.
        road.host.Backend().SetScreenSize({1080, 1920});
        Seconds(1.5f);
        ExpectNoButtonUnderBanner();
        ExpectFramed({mission, {1080, 1920}});
    }
}

}  // namespace
}  // namespace Scenes::Testing
