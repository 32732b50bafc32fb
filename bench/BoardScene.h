#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "src/frame/Art.h"
#include "src/frame/Const.h"
#include "tests/src/board/BoardFixture.h"
#include "tests/src/board/TurnFixture.h"

namespace Bench {

// A square test board with its ground and the default unit pictures on a screen of a given size, the whole board
// in view as the board camera frames it upright.
class BoardScene {
public:
    BoardScene(int side, Engine::Vector2Int screen)
        : _board(Core::Game::Testing::MakeSetting(side, side, 1 << 30), &DefaultLook) {
        using Core::Game::BoardTemplates;
        Engine::SortingLayers::Define(
            {"Default", BoardTemplates::GroundLayer, BoardTemplates::UnitsLayer, Core::Const::UiLayer});
        _board.stage->scene.SetScreen(screen);
        _board.stage->cameraObject.transform().SetPosition({0, side * 0.5f, -10});
        _board.stage->cameraObject.GetComponent<Engine::Camera>()->orthographicSize = side * 1.75f;
    }
    ~BoardScene() { Engine::SortingLayers::Define({"Default"}); }
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    Core::Game::Testing::Board& Board() { return _board; }

private:
    static Core::Game::GameUnitViewFactory::UnitLook DefaultLook(int score) {
        return {Core::Art::Load("sprites/units/Default/" + std::to_string(score) + ".png"), 0.5f};
    }

    Core::Game::Testing::EngineState _engine;
    Core::Game::Testing::Board _board;
    std::shared_ptr<Engine::Template> _groundTemplate = Core::Game::BoardTemplates::GroundTile();
    Engine::GameObject& _groundRoot = _board.stage->scene.Create("GroundTiles");
    Core::Game::GameGrid _ground{_groundTemplate.get(), _groundRoot.transform(), _board.holder, _board.pool};
};

}  // namespace Bench
