/*
 * Fills the panel's container with the booster buttons that the controller spawns, then spreads
 * them in a row. Inject must run before Start, which uses the controller without checking it.
 */
#include "src/modes/GameBottomPanel.h"

#include "engine/di/DiContainer.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/board/BoosterController.h"

namespace Core::Game::UI {

void GameBottomPanel::SetEditorFields(Engine::Transform* boosterButtonContainer) {
    _boosterButtonContainer = boosterButtonContainer;
}

void GameBottomPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<Boosters::BoosterController>());
}

void GameBottomPanel::Constructor(Boosters::BoosterController& boosterController) {
    _boosterController = &boosterController;
}

namespace {

// The buttons stand in one row, centred, as many as the board allows.
void ArrangeInRow(Engine::Transform& container) {
    constexpr float Spacing = 200.0f;
    const int count = container.childCount();
    // Positions are counted from the row's middle: three buttons stand at -200, 0 and 200, two at
    // -100 and 100. Children without a rectangle keep their place in the count but are not moved.
    for (int i = 0; i < count; ++i)
        if (auto* rect = container.GetChild(i).gameObject().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * Spacing, 0.0f});
}

}  // namespace

void GameBottomPanel::Start() {
    auto* container = _boosterButtonContainer.Get();
    if (!container) return;
    _boosterController->SpawnBoosterButtons(*container);
    // Comes after spawning because the spacing depends on how many children there are.
    ArrangeInRow(*container);
}

}  // namespace Core::Game::UI
