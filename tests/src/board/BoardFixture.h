/*
 * Builds a playable board for tests and translates its contents to and from short text. ParseUnit
 * and FormatUnit convert between a token and a unit, Place fills the map from rows of such tokens,
 * and At and Order read the map back for comparison. Board joins grid, hints, unit factory and
 * view controller on the stage shared by boards that live at the same time, then makes the map on
 * top of them. After a move, Settle has to run frames before the views can be expected to match
 * the data.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "src/board/GameGrid.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitDataFactory.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/GameUnitViewFactory.h"
#include "src/board/HintController.h"
#include "src/frame/ViewPool.h"
#include "tests/src/board/BoardStage.h"

namespace Core::Game::Testing {

// A unit written as text: the value, then flag letters: c chained, k cleanable (digit after it: stage),
// s stuck, b balloon, S single, m merged, f from spawn.
inline GameUnitData ParseUnit(const std::string& token, Cell cell) {
    GameUnitData unit;
    std::size_t used = 0;
    // stoi takes the leading number, sign included, and leaves the index of the first flag letter
    // in used: "64b" gives Score 64 and used 2. A token that does not start with a number throws
    // from stoi itself.
    unit.Score = std::stoi(token, &used);
    unit.SetPosition(cell);
    for (std::size_t i = used; i < token.size(); ++i) {
        switch (token[i]) {
            case 'c':
                unit.AddAttribute(GameUnitAttribute::IsChained);
                break;
            case 'k':
                unit.AddAttribute(GameUnitAttribute::IsCleanable);
                // Only one digit is read as the stage, and ++i steps over it so that the loop does
                // not take it for a flag: "4k2" ends with StageClean 2, while "4k12" throws at the
                // 2.
                if (i + 1 < token.size() && std::isdigit(static_cast<unsigned char>(token[i + 1])))
                    unit.StageClean = token[++i] - '0';
                break;
            case 's':
                unit.AddAttribute(GameUnitAttribute::IsStuck);
                break;
            case 'b':
                unit.AddAttribute(GameUnitAttribute::IsBalloon);
                break;
            case 'S':
                unit.AddAttribute(GameUnitAttribute::IsSingle);
                break;
            case 'm':
                unit.AddAttribute(GameUnitAttribute::IsMerged);
                break;
            case 'f':
                unit.AddAttribute(GameUnitAttribute::FromSpawn);
                break;
            default:
                throw std::invalid_argument("bad unit token " + token);
        }
    }
    return unit;
}

// Writes the flags in one fixed order, whatever order they were parsed in, so expected strings
// must follow it: "4fc" reads back as "4cf". The stage is written after every k, even if the token
// had none.
inline std::string FormatUnit(const GameUnitData& unit) {
    std::string text = std::to_string(unit.Score);
    if (unit.HasAttribute(GameUnitAttribute::IsChained)) text += 'c';
    if (unit.HasAttribute(GameUnitAttribute::IsCleanable)) text += 'k' + std::to_string(unit.StageClean);
    if (unit.HasAttribute(GameUnitAttribute::IsStuck)) text += 's';
    if (unit.HasAttribute(GameUnitAttribute::IsBalloon)) text += 'b';
    if (unit.HasAttribute(GameUnitAttribute::IsSingle)) text += 'S';
    if (unit.HasAttribute(GameUnitAttribute::IsMerged)) text += 'm';
    if (unit.HasAttribute(GameUnitAttribute::FromSpawn)) text += 'f';
    return text;
}

inline std::shared_ptr<GameSetting> MakeSetting(int width, int height, int maxScore = 1 << 20, int multiplier = 2) {
    auto setting = std::make_shared<GameSetting>();
    setting->GameConfig.Width = width;
    setting->GameConfig.Height = height;
    setting->GameConfig.UnitMaxScore = maxScore;
    setting->GameConfig.MultipleCoefficient = multiplier;
    return setting;
}

// A board with its view side on the shared stage, built from a setting. Unit views use the real unit template (its
// pictures are there when the generated art is built).
struct Board {
    // The setting enters the holder while settingHeld is initialized; the comma expression yields
    // true merely to give that member a value. settingHeld is declared right after holder and
    // before grid, so the grid is built when the setting is already in place.
    explicit Board(std::shared_ptr<GameSetting> setting, GameUnitViewFactory::LookSource looks = {})
        : settingHeld((holder.SetSetting(std::move(setting)), true)),
          pool({stage->pools}, *stage->container, stage->sceneProvider),
          grid(nullptr, groundRoot.transform(), holder, pool),
          hints(*stage->hintCanvas, pool),
          unitFactory(*stage->container, *unitTemplate, unitRoot.transform(), std::move(looks)),
          views(grid, hints, stage->settings, unitFactory, factory) {
        map = std::make_unique<GameUnitMap>(holder, factory, views);
    }

    // Frames until every slide and merge has landed and the views that left are gone.
    void Settle() {
        // Gives up after 600 frames, ten seconds of game time at the default step, so a board that
        // never becomes ready cannot hang the test.
        for (int i = 0; i < 600 && !views.IsReady(); ++i) BoardStage::Frame();
        // Runs even when the views were ready at once, so Settle advances at least one frame and
        // flushes the destroy queue.
        BoardStage::Frame();
    }

    // Rows from the top (Y = height - 1) down; tokens separated by blanks, "." for an empty cell.
    void Place(const std::vector<std::string>& rows) {
        // With two rows, row 0 gets Y = 1 and row 1 gets Y = 0. Units are spawned top row first,
        // from left to right.
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row) {
            std::istringstream line(rows[static_cast<std::size_t>(row)]);
            std::string token;
            for (int x = 0; line >> token; ++x)
                if (token != ".") map->Spawn(ParseUnit(token, {x, height - 1 - row}), false);
        }
    }

    std::string At(Cell cell) const {
        GameUnitData unit;
        return map->GetUnitByCell(cell, unit) ? FormatUnit(unit) : ".";
    }

    // The units in map order as "score@x,y".
    std::vector<std::string> Order() const {
        // Flags are left out here, so a chained unit looks like a plain one; At shows them.
        std::vector<std::string> order;
        map->Units().ForEach([&order](const Cell& cell, const GameUnitData& unit) {
            order.push_back(std::to_string(unit.Score) + "@" + std::to_string(cell.X) + "," + std::to_string(cell.Y));
        });
        return order;
    }

    // Members are built in this order and destroyed in reverse. The stage comes first because the
    // roots, pool and views refer into it, and the map goes before the views and factory it was
    // given.
    std::shared_ptr<BoardStage> stage = BoardStage::Shared();
    GameSettingHolder holder;
    bool settingHeld;
    GameUnitDataFactory factory;
    std::shared_ptr<Engine::Template> unitTemplate = BoardTemplates::GameUnitView();
    Engine::GameObject& groundRoot = stage->scene.Create("Ground");
    Engine::GameObject& unitRoot = stage->scene.Create("Units");
    Views::ViewPool pool;
    GameGrid grid;
    HintController hints;
    GameUnitViewFactory unitFactory;
    GameUnitViewController views;
    std::unique_ptr<GameUnitMap> map;
};

}  // namespace Core::Game::Testing
