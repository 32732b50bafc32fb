#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/di/IDisposable.h"
#include "engine/tasks/Task.h"
#include "src/board/BoosterData.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine
class IWindowHandler;
namespace Core::Game {
class GameController;
class GameSettingHolder;
class GameSwipeController;
class GameUnitView;
}  // namespace Core::Game

namespace Core::Game::Boosters {

class BoosterButton;
class BoosterDataHolder;
class SelectUnitView;

// The boosters of one game scene: their buttons, each use, and the unit choice of the two that need one.
// Its liveness tells a unit choice that resumes after the scene has gone that there is nothing left to finish.
class BoosterController final : public Engine::IDisposable, public Engine::Liveness {
public:
    BoosterController(std::vector<BoosterData> boostersData, std::shared_ptr<const Engine::Template> buttonTemplate,
                      GameController& gameController, SelectUnitView& selectUnitView,
                      BoosterDataHolder& boosterDataHolder, GameSwipeController& gameSwipeController,
                      GameSettingHolder& gameSettingHolder, ::IWindowHandler& windowHandler);
    BoosterController(const BoosterController&) = delete;
    BoosterController& operator=(const BoosterController&) = delete;

    // A use carried out, or a chosen unit handled.
    Engine::Event<Game::BoosterType> OnUseBooster;

    void SpawnBoosterButtons(Engine::Transform& parent);
    void UseBooster(BoosterButton& button);
    void CancelUseBooster();
    void UpdateButton(Game::BoosterType type);
    // The first spawned button of the type; throws when there is none.
    BoosterButton& GetButtonByType(Game::BoosterType type);
    void OnUpdateBoostersData();
    void Dispose() override {}

    Game::BoosterType CurrentBoosterType() const { return _currentBoosterType; }

private:
    void UseAtOnce(Game::BoosterType type);
    void BeginChoice(BoosterButton& button);
    Engine::Task<void> OnSelectUnit(Engine::WeakRef<const GameUnitView> view);
    void KeepChoosing(Game::BoosterType type);
    void ListenToOverlay(SelectUnitView& overlay);
    void ShowStock(Game::BoosterType type);

    std::vector<Engine::WeakRef<BoosterButton>> _boosterButtons;
    std::vector<BoosterData> _boostersData;
    std::shared_ptr<const Engine::Template> _buttonTemplate;
    Game::BoosterType _currentBoosterType = Game::BoosterType::None;
    GameController& _gameController;  // services of the same scene container
    Engine::WeakRef<SelectUnitView> _selectUnitView;
    BoosterDataHolder& _boosterDataHolder;
    GameSwipeController& _gameSwipeController;
    GameSettingHolder& _gameSettingHolder;
    ::IWindowHandler& _windowHandler;
    Engine::ScopedSubscription _onSelect;
    Engine::ScopedSubscription _onChangeAmount;
};

}  // namespace Core::Game::Boosters
