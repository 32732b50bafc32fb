/*
 * Checks how a grid lays its tiles and how a breakable tile wears down. The grid clones a ground
 * template under a root and takes the custom tiles from the board's pool, placing both under the
 * same root. Tiles taken off the board, by removal or by the last damage, are switched off rather
 * than destroyed, so the pointers held here stay readable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/board/CleanableGroundTile.h"
#include "src/frame/Const.h"
#include "support/LogCapture.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using Testing::MakeSetting;

TileData Tile(int x, int y, bool cleanable, int stage) {
    TileData tile;
    tile.SetPosition({x, y});
    tile.stageClean = stage;
    if (cleanable) tile.AddAttribute(TileAttribute::Cleanable);
    return tile;
}

TEST(GameGrid, GroundTilesGoColumnByColumnAndCustomTilesComeFromThePool) {
    auto setting = MakeSetting(3, 2);
    setting->GameConfig.CustomTiles = {Tile(2, 1, true, 3), Tile(0, 0, false, 4)};
    Board board(setting);
    const auto ground = BoardTemplates::GroundTile();
    Engine::GameObject& root = board.stage->scene.Create("GroundTiles");
    GameGrid grid(ground.get(), root.transform(), board.holder, board.pool);

    std::vector<Engine::Vector3> laid;
    for (int i = 0; i < root.transform().childCount(); ++i) {
        const Engine::Transform& child = root.transform().GetChild(i);
        // Custom tiles are children of the same root; the clone's name keeps them out of the list.
        if (child.gameObject().name() == "GroundTile(Clone)") laid.push_back(child.position());
    }
    // Cell (x, y) lands at (x - y, (x + y) / 2), so (2, 1) gives (1, 1.5). The order is (0, 0),
    // (0, 1), (1, 0) and so on, and cells with a custom tile still get a ground tile.
    EXPECT_EQ(laid, (std::vector<Engine::Vector3>{
                        {0, 0, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {0, 1, 0}, {2, 1, 0}, {1, 1.5f, 0}}));

    auto* cleanable = dynamic_cast<CleanableGroundTile*>(grid.GetCustomTile({2, 1}));
    ASSERT_NE(cleanable, nullptr);
    EXPECT_EQ(cleanable->transform().position(), (Engine::Vector3{1, 1.5f, 0}));
    EXPECT_EQ(cleanable->transform().parent(), &root.transform());
    auto* plain = dynamic_cast<CleanableGroundTile*>(grid.GetCustomTile({0, 0}));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), Const::CleanableTile);
    EXPECT_EQ(grid.GetCustomTile({1, 1}), nullptr);

    Engine::Testing::LogCapture log;
    grid.RemoveCustomTile({0, 0});
    EXPECT_FALSE(plain->gameObject().activeSelf());
    // A second removal finds no tile and logs an error instead of throwing.
    grid.RemoveCustomTile({0, 0});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tile not found!"));
}

TEST(CleanableGroundTile, EachDamageBreaksOnePartAndTheLastSendsTheTileBack) {
    Board board(MakeSetting(2, 2));
    auto* tile = board.pool.Pop<CleanableGroundTile>(Const::CleanableTile);
    ASSERT_NE(tile, nullptr);
    const auto frame = [] { return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2)); };
    // Three separate sprites, so that the comparisons below can tell the parts apart: Init shows
    // index 0, two damages show 1 and 2, and the third has none left.
    tile->threePartTile = {frame(), frame(), frame()};
    tile->color = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    tile->Init(3);
    EXPECT_EQ(tile->spriteRenderer->sprite, tile->threePartTile[0]);
    EXPECT_EQ(tile->spriteRenderer->color, tile->color);
    tile->Init(9);  // keeps its sequence
    tile->SetDamage();
    EXPECT_EQ(tile->spriteRenderer->sprite, tile->threePartTile[1]);
    tile->SetDamage();
    EXPECT_EQ(tile->spriteRenderer->sprite, tile->threePartTile[2]);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    tile->SetDamage();
    EXPECT_FALSE(tile->gameObject().activeSelf()) << "cleared: back in the pool";
    EXPECT_EQ(board.pool.Pop<CleanableGroundTile>(Const::CleanableTile), tile);
}

}  // namespace
}  // namespace Core::Game
