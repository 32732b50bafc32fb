// The board as a player sees it, drawn headless to PNG in portrait and landscape: ground, units of the Default
// collection standing on their tiles, a chained, a cleanable and a balloon unit, a custom tile, a merge hint and a
// combo text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/BuildConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "src/frame/Art.h"
#include "src/frame/Const.h"
#include "support/Screenshot.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using TestSupport::Screenshot;

GameUnitViewFactory::UnitLook DefaultLook(int score) {
    const std::string folder = score > 0 ? "Default" : "SpecialMechanic";
    return {Core::Art::Load("sprites/units/" + folder + "/" + std::to_string(score) + ".png"), 0.5f};
}

TEST(BoardViewScreenshot, ABoardMidGameInPortraitAndLandscape) {
    const auto assets = std::filesystem::path(Engine::BuildConfig::BinaryDir) / "assets";
    if (!std::filesystem::exists(assets / "manifest.json")) GTEST_SKIP() << "generated art not built";
    Engine::SortingLayers::Define({"Default", BoardTemplates::GroundLayer, BoardTemplates::UnitsLayer, Const::UiLayer});

    auto setting = Testing::MakeSetting(5, 5);
    TileData tile;
    tile.SetPosition({4, 0});
    tile.stageClean = 2;
    tile.AddAttribute(TileAttribute::Cleanable);
    setting->GameConfig.CustomTiles = {tile};
    Board board(setting, DefaultLook);
    const auto ground = BoardTemplates::GroundTile();
    Engine::GameObject& groundRoot = board.stage->scene.Create("GroundTiles");
    GameGrid grid(ground.get(), groundRoot.transform(), board.holder, board.pool);

    board.Place({
        "2 . 128 . .",
        "16 64b 4 8c .",
        "4k2 32 . 256 .",
        "2 1024 512 16 -2",
        "4 . 4 8 0",
    });
    bool anyShift = false, anyMerge = false;
    board.map->ShiftUnits(GameSwipeDirection::Left, anyShift, anyMerge);  // the two 4s of the front row meet
    board.Settle();
    board.hints.ShowCombo(3);
    for (int i = 0; i < 20; ++i) BoardStage::Frame();  // the merged unit's pop settles, the hint rises a little

    Engine::Camera& camera = *board.stage->cameraObject.GetComponent<Engine::Camera>();
    board.stage->cameraObject.transform().SetPosition({0, 2.6f, -10});
    const struct {
        const char* file;
        Engine::Vector2Int size;
        float cameraSize;
    } cases[] = {{"board-views-portrait.png", {540, 960}, 9.4f}, {"board-views-landscape.png", {960, 540}, 3.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        camera.orthographicSize = c.cameraSize;
        board.stage->scene.SetScreen(c.size);
        Engine::Canvas::ForceUpdateCanvases();
        const auto frame = Screenshot::CaptureToFile(c.size, Screenshot::OutputPath(c.file));
        // The merged 8 stands on the front cell in the art's colours, not the sky.
        const Engine::Vector3 front = camera.WorldToScreenPoint({0, 0.6f, 0});
        EXPECT_FALSE(Screenshot::Near(Screenshot::PixelAt(*frame, front.xy()), camera.backgroundColor, 0.1f));
    }
    Engine::SortingLayers::Define({"Default"});
}

}  // namespace
}  // namespace Core::Game
