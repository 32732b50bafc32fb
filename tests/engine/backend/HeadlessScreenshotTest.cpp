// A board-like scene drawn from the generated art, portrait and landscape, as the headless screenshot draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/BuildConfig.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Toggle.h"
#include "engine/scene/GameObject.h"
#include "support/Screenshot.h"
#include "support/TouchScene.h"

using namespace Engine;
using TestSupport::Screenshot;

namespace {

// The build step's output folder; SetUp takes its manifest.json as the sign that the art was
// generated.
const std::filesystem::path Assets = std::filesystem::path(BuildConfig::BinaryDir) / "assets";

// Loads one picture with a centred pivot. A border above zero sets all four sides of the sprite's
// border, which the sliced images below need to stretch without distorting their corners. A failed
// load gives back null and skips the border.
std::shared_ptr<Sprite> Art(const std::string& path, float border = 0) {
    auto sprite = Graphics::LoadSprite((Assets / path).string(), {0.5f, 0.5f}, 128.0f);
    if (sprite && border > 0) sprite->border = {border, border, border, border};
    return sprite;
}

// Builds one scene for the whole picture: a camera, a 4x4 isometric board and a screen interface
// over it. The test body then changes just the camera size and the screen.
class HeadlessScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so the camera pointer is
        // not used while it is still null. TearDown runs all the same.
        if (!std::filesystem::exists(Assets / "manifest.json")) GTEST_SKIP() << "generated art not built";
        // BuildBoard refers to these layers by name, so they have to be defined before it runs.
        SortingLayers::Define({"Default", "Ground", "Units"});
        GameObject& cameraObject = scene.Create("Camera");
        camera = &cameraObject.AddComponent<Camera>();
        // The cells below span x -3 to 3 and y 0 to 3, so the camera looks at their middle, (0,
        // 1.5).
        cameraObject.transform().SetPosition({0, 1.5f, -10});
        BuildBoard();
        BuildInterface();
    }
    // The layer list outlives the fixture, so it is cut back to the default layer for the tests
    // that follow.
    void TearDown() override { SortingLayers::Define({"Default"}); }

    void BuildBoard() {
        // Indexed as values[x][y]. Zero marks an empty cell, here (3,0) and (3,1).
        const int values[4][4] = {{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2048, 4096}, {0, 0, 8192, 131072}};
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                // Turns grid steps into a diamond: x goes right and up, y goes left and up. Cell
                // (1,0) lands at (1, 0.5), (0,1) at (-1, 0.5) and (3,3) at (0, 3).
                const Vector3 cell{static_cast<float>(x - y), (x + y) * 0.5f, 0};
                GameObject& tile = scene.Create("Tile");
                tile.transform().SetPosition(cell);
                auto& ground = tile.AddComponent<SpriteRenderer>();
                // An odd coordinate sum takes the dark tile, which gives a checkerboard.
                ground.sprite = Art((x + y) % 2 ? "sprites/tiles/ground_dark.png" : "sprites/tiles/ground_light.png");
                ground.sortingLayerName = "Ground";
                const int value = values[x][y];
                // An empty cell keeps its ground tile but gets no unit or label.
                if (value == 0) continue;
                GameObject& unit = scene.Create("Unit");
                unit.transform().SetPosition(cell);
                GameObject& view = unit.CreateChild("View");
                view.transform().SetLocalPosition({0, 0.5f, 0});
                auto& sr = view.AddComponent<SpriteRenderer>();
                sr.sprite = Art("sprites/units/London/" + std::to_string(value) + ".png");
                sr.sortingLayerName = "Units";
                // Steps of 10 leave room between neighbouring rows for the labels: cell (0,0) gets
                // 0, (1,0) gets -10 and (3,3) gets -60.
                sr.sortingOrder = -(x + y) * 10;  // cells further up the screen stand behind
                GameObject& label = unit.CreateChild("Label");
                label.transform().SetLocalPosition({0, -0.1f, 0});
                // At this scale the 200x60 label rectangle covers 2 by 0.6 world units, which lets
                // the font size be given in canvas units.
                label.transform().SetLocalScale({0.01f, 0.01f, 1});
                auto& rt = label.ReplaceTransform<RectTransform>();
                rt.sizeDelta = {200, 60};
                auto& canvas = label.AddComponent<Canvas>();
                canvas.renderMode = Canvas::RenderMode::WorldSpace;
                canvas.sortingLayerName = "Units";
                // One above its own unit and still below the row in front: for cell (1,0) the
                // label has -9, while the unit at (0,0) has 0.
                canvas.sortingOrder = sr.sortingOrder + 1;
                auto& text = label.AddComponent<Text>();
                text.text = std::to_string(value);
                text.fontSize = 44;
                text.bold = true;
            }
    }

    void BuildInterface() {
        GameObject& root = scene.Create("Canvas");
        root.ReplaceTransform<RectTransform>();
        // Higher than 1, the highest order a board label gets.
        root.AddComponent<Canvas>().sortingOrder = 10;

        GameObject& bar = root.CreateChild("TopBar");
        auto& barRect = bar.ReplaceTransform<RectTransform>();
        // The anchors stretch the bar along the top edge, so the width in sizeDelta is relative to
        // the parent: -40 leaves 20 on each side. With the pivot on the top edge, the position of
        // -20 leaves the same gap above.
        barRect.anchorMin = {0, 1};
        barRect.anchorMax = {1, 1};
        barRect.pivot = {0.5f, 1};
        barRect.sizeDelta = {-40, 140};
        barRect.SetAnchoredPosition({0, -20});
        auto& barImage = bar.AddComponent<Image>();
        barImage.sprite = Art("sprites/ui/Window/Header.png", 44);
        barImage.type = Image::Type::Sliced;
        GameObject& score = bar.CreateChild("Score");
        score.ReplaceTransform<RectTransform>().SetFill();
        auto& scoreText = score.AddComponent<Text>();
        // Mixes Latin and Cyrillic letters, so the picture shows both scripts in one line.
        scoreText.text = "Score 12 345 · Счёт";
        scoreText.fontSize = 56;

        GameObject& play = root.CreateChild("Play");
        auto& playRect = play.ReplaceTransform<RectTransform>();
        // Anchor and pivot both sit at the bottom centre, so the button spans 260 to each side of
        // the middle and 60 to 220 above the bottom edge, in canvas units.
        playRect.anchorMin = playRect.anchorMax = {0.5f, 0};
        playRect.pivot = {0.5f, 0};
        playRect.sizeDelta = {520, 160};
        playRect.SetAnchoredPosition({0, 60});
        auto& playImage = play.AddComponent<Image>();
        playImage.sprite = Art("sprites/ui/Button/Green.png", 30);
        playImage.type = Image::Type::Sliced;
        play.AddComponent<Button>();
        GameObject& label = play.CreateChild("Label");
        label.ReplaceTransform<RectTransform>().SetFill();
        auto& text = label.AddComponent<Text>();
        text.text = "Играть";
        text.fontSize = 64;
        text.bold = true;
    }

    TestSupport::TouchScene scene;
    // Points at a component that belongs to the scene; set in SetUp after the skip check.
    Camera* camera = nullptr;
};

TEST_F(HeadlessScreenshotTest, BoardAndInterfaceInPortraitAndLandscape) {
    const struct {
        const char* file;
        Vector2Int size;
        float cameraSize;
    } cases[] = {{"board-portrait.png", {540, 960}, 8.5f},
                 {"board-landscape.png", {960, 540}, 3.0f}};  // the board camera's sizes for a 4x4 board
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Camera size and screen size are both set before the capture, because the same scene is
        // drawn again for each shape.
        camera->orthographicSize = c.cameraSize;
        scene.SetScreen(c.size);
        const auto frame = Screenshot::CaptureToFile(c.size, Screenshot::OutputPath(c.file));
        // The front unit (cell 0,0) stands over the screen point of its cell, in the art's colours, not the sky.
        const Vector3 front = camera->WorldToScreenPoint({0, 0.5f, 0});
        // The world point (0, 0.5) is the centre of the front unit's view, which BuildBoard raises
        // by 0.5 above its cell. Being clearly different from the background is enough; the exact
        // art colour is not checked.
        EXPECT_FALSE(Screenshot::Near(Screenshot::PixelAt(*frame, front.xy()), camera->backgroundColor, 0.1f));
        // The play button sits at the bottom centre, green.
        const Color button = Screenshot::PixelAt(*frame, {c.size.x * 0.5f - 120, 70.0f * c.size.y / 1920 * 1.0f + 10});
        // The sample lies 120 pixels left of the middle, at a height of 45 for the 960-high screen
        // and about 30 for the 540-high one. Comparing channels instead of an exact colour leaves
        // room for shading in the art.
        EXPECT_GT(button.g, button.r);
    }
}

}  // namespace
