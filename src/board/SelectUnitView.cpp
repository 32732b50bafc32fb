/*
 * Fades an overlay in and out and, while it is enabled, forwards clicks on the board's unit views
 * to a single event. Injection must come first, because listening reads the controller it stores.
 * Enabling fades in and subscribes; disabling fades out and drops the subscriptions.
 */
#include "src/board/SelectUnitView.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Animation.h"
#include "src/board/GameUnitView.h"
#include "src/board/GameUnitViewController.h"

namespace Core::Game::Boosters {

void SelectUnitView::SetEditorFields(Engine::Animation* fadeAnimation) {
    _fadeAnimation = fadeAnimation;
}

void SelectUnitView::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<GameUnitViewController>());
}

void SelectUnitView::Constructor(GameUnitViewController& gameUnitViewController) {
    _gameUnitViewController = &gameUnitViewController;
}

void SelectUnitView::EnableSelectingUnit() {
    Play("FadeIn");
    ListenToUnits();
}

// Both lists are emptied first, so calling this again while already listening leaves one
// subscription per listed view and a click is not forwarded twice.
void SelectUnitView::ListenToUnits() {
    _views.clear();
    _onClicks.clear();
    for (GameUnitView* view : _gameUnitViewController->UnitViews()) {
        _views.emplace_back(view);
        _onClicks.push_back(view->OnClick.Subscribe([this](GameUnitView& clicked) { OnSelect.Raise(clicked); }));
    }
}

void SelectUnitView::DisableSelectingUnit() {
    Play("FadeOut");
    _onClicks.clear();
    _views.clear();
}

void SelectUnitView::Play(const char* clip) {
    if (auto* animation = _fadeAnimation.Get()) {
        animation->Stop();
        animation->Play(clip);
    }
}

}  // namespace Core::Game::Boosters
