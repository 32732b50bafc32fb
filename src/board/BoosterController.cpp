#include "src/board/BoosterController.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tasks/CancellationToken.h"
#include "src/board/BoosterButton.h"
#include "src/board/BoosterDataHolder.h"
#include "src/board/GameController.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/board/GameUnitView.h"
#include "src/board/SelectUnitView.h"
#include "src/frame/IWindowHandler.h"

namespace Core::Game::Boosters {

BoosterController::BoosterController(std::vector<BoosterData> boostersData,
                                     std::shared_ptr<const Engine::Template> buttonTemplate,
                                     GameController& gameController, SelectUnitView& selectUnitView,
                                     BoosterDataHolder& boosterDataHolder, GameSwipeController& gameSwipeController,
                                     GameSettingHolder& gameSettingHolder, ::IWindowHandler& windowHandler)
    : _boostersData(std::move(boostersData)),
      _buttonTemplate(std::move(buttonTemplate)),
      _gameController(gameController),
      _selectUnitView(&selectUnitView),
      _boosterDataHolder(boosterDataHolder),
      _gameSwipeController(gameSwipeController),
      _gameSettingHolder(gameSettingHolder),
      _windowHandler(windowHandler) {
    // A purchase in the shop opened over the board shows on its button as it is made, not at the next use.
    _onChangeAmount = _boosterDataHolder.OnChangeAmount.Subscribe([this](Game::BoosterType type) { ShowStock(type); });
}

void BoosterController::SpawnBoosterButtons(Engine::Transform& parent) {
    for (const auto& button : _boosterButtons)
        if (auto* live = button.Get()) Engine::GameObject::Destroy(&live->gameObject());
    _boosterButtons.clear();
    const auto& excluded = _gameSettingHolder.Config().excludeBoosters;
    for (const BoosterData& data : _boostersData) {
        if (std::find(excluded.begin(), excluded.end(), data.boosterType) != excluded.end()) continue;
        auto* button = Engine::Instantiate(*_buttonTemplate, &parent).GetComponent<BoosterButton>();
        if (!button) throw std::logic_error("The booster button template makes no BoosterButton");
        const int amount = _boosterDataHolder.GetAmountBoosters(data.boosterType);
        button->Init(data.boosterType, data.boosterIcon, amount,
                     [this](BoosterButton& pressed) { UseBooster(pressed); });
        button->ShowPlusIcon(amount <= 0);
        _boosterButtons.emplace_back(button);
    }
}

void BoosterController::UseBooster(BoosterButton& button) {
    const Game::BoosterType type = button.BoosterType();
    // An empty stock leads to the shop before anything else is considered, so no operation starts
    // unpaid.
    if (_boosterDataHolder.GetAmountBoosters(type) <= 0) {
        _windowHandler.ShowWindow(WindowSystem::WindowType::ShopWindow, {});
        return;
    }
    // Pressing the button of the open choice a second time closes it without payment.
    if (type == _currentBoosterType) {
        CancelUseBooster();
        return;
    }
    switch (type) {
        case Game::BoosterType::Undo:
            _gameController.Undo();
            UseAtOnce(type);
            break;
        case Game::BoosterType::DestroyRandom:
            _gameController.DestroyRandom(0);
            UseAtOnce(type);
            break;
        case Game::BoosterType::RandomPlacing:
            _gameController.RandomPlacing();
            UseAtOnce(type);
            break;
        case Game::BoosterType::Increase:
        case Game::BoosterType::DestroyChoose:
            BeginChoice(button);
            break;
        case Game::BoosterType::None:
            break;
    }
}

// Paid as soon as pressed, whether or not the operation then changes the board.
void BoosterController::UseAtOnce(Game::BoosterType type) {
    // Payment comes before the refresh, so the button shows the reduced amount.
    _boosterDataHolder.ReduceBooster(type);
    UpdateButton(type);
    OnUseBooster.Raise(type);
}

// The other unit-choosing booster pressed during a choice takes the choice over, so only one cancel mark shows.
void BoosterController::BeginChoice(BoosterButton& button) {
    if (_currentBoosterType != Game::BoosterType::None) CancelUseBooster();
    _currentBoosterType = button.BoosterType();
    SelectUnitView* overlay = _selectUnitView.Get();
    if (overlay) {
        overlay->EnableSelectingUnit();
        ListenToOverlay(*overlay);
    }
    button.ShowCancelIcon(true);
    _gameSwipeController.EnableSwipe = false;
}

Engine::Task<void> BoosterController::OnSelectUnit(Engine::WeakRef<const GameUnitView> view) {
    _onSelect.Reset();
    const Game::BoosterType type = _currentBoosterType;
    if (type == Game::BoosterType::None) co_return;
    std::optional<bool> ok;  // none: the board could not act on the chosen unit at all
    const Engine::WeakRef<BoosterController> alive(this);
    try {
        if (type == Game::BoosterType::Increase) {
            Engine::Task<bool> operation = _gameController.IncreaseBuildValue(view);
            ok = co_await operation;
        } else if (type == Game::BoosterType::DestroyChoose) {
            Engine::Task<bool> operation = _gameController.DestroyChoose(view);
            ok = co_await operation;
        } else {
            ok = false;
        }
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("The booster's chosen unit could not be used: ") + error.what());
    }
    if (!alive) co_return;
    if (!ok) {
        KeepChoosing(type);
        co_return;
    }
    // Paid for the booster that ran, even when its button closed the choice during the wait.
    if (*ok) {
        _boosterDataHolder.ReduceBooster(type);
        _boosterDataHolder.Registry().SaveOwedTogether();  // the price with the board it changed
    }
    UpdateButton(type);
    OnUseBooster.Raise(type);
    if (_currentBoosterType != type) co_return;
    if (auto* overlay = _selectUnitView.Get()) overlay->DisableSelectingUnit();
    _currentBoosterType = Game::BoosterType::None;
    _gameSwipeController.EnableSwipe = true;
}

// A failed operation ends nothing: the overlay stays, swipes stay off, nothing is spent, and the units on the board
// now (the turn that took the chosen one may have made new ones) can be chosen instead.
void BoosterController::KeepChoosing(Game::BoosterType type) {
    if (_currentBoosterType != type) return;
    if (auto* overlay = _selectUnitView.Get()) {
        overlay->ListenToUnits();
        ListenToOverlay(*overlay);
    }
}

void BoosterController::ListenToOverlay(SelectUnitView& overlay) {
    _onSelect = overlay.OnSelect.Subscribe([this](GameUnitView& view) { OnSelectUnit(&view).Forget(); });
}

void BoosterController::CancelUseBooster() {
    _gameSwipeController.EnableSwipe = true;
    _onSelect.Reset();
    // The button is looked up by the current type, so the mark is hidden before the type is
    // cleared. With no open choice the lookup is skipped, as it would throw.
    if (_currentBoosterType != Game::BoosterType::None) GetButtonByType(_currentBoosterType).ShowCancelIcon(false);
    if (auto* overlay = _selectUnitView.Get()) overlay->DisableSelectingUnit();
    _currentBoosterType = Game::BoosterType::None;
}

void BoosterController::UpdateButton(Game::BoosterType type) {
    GetButtonByType(type).ShowCancelIcon(false);
    ShowStock(type);
}

// The plus mark stands exactly while the stock is empty: a purchase takes it away again.
void BoosterController::ShowStock(Game::BoosterType type) {
    for (const auto& button : _boosterButtons) {
        BoosterButton* live = button.Get();
        if (!live || live->BoosterType() != type) continue;
        const int amount = _boosterDataHolder.GetAmountBoosters(type);
        live->UpdateAmount(amount);
        live->ShowPlusIcon(amount <= 0);
        return;
    }
}

// Returns the first live button of the type. Callers must pass a type that has a button, because a
// miss is treated as a programming error and not as an empty result.
BoosterButton& BoosterController::GetButtonByType(Game::BoosterType type) {
    for (const auto& button : _boosterButtons)
        if (auto* live = button.Get(); live && live->BoosterType() == type) return *live;
    throw std::logic_error("no booster button of type " + BoosterTypeName(type));
}

void BoosterController::OnUpdateBoostersData() {
    // Refreshes through each button's own type, so the lookup in UpdateButton always finds a live
    // match.
    for (const auto& button : _boosterButtons)
        if (auto* live = button.Get()) UpdateButton(live->BoosterType());
}

}  // namespace Core::Game::Boosters
