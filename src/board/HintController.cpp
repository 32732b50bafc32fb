/*
 * Shows two kinds of text on one canvas, both taken from the view pool. Each merge hint is popped,
 * placed and then left to itself, while a single combo text is kept and reused. A combo of 2 or
 * more cancels the sources of the earlier ones, so an older wait or fade cannot hide the text just
 * shown. The newest source's token runs through the hold and then the fade.
 */
#include "src/board/HintController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Yield.h"
#include "src/board/ComboTextView.h"
#include "src/board/NumericHintView.h"
#include "src/extensions/Helper.h"
#include "src/frame/Const.h"
#include "src/frame/ViewPool.h"

namespace Core::Game {

namespace {

constexpr float HintRaise = 70.0f;
constexpr Engine::Vector2 ComboPosition{0.0f, -120.0f};
constexpr float ComboAlpha = 0.8f;
constexpr float MaxTilt = 15.0f;
constexpr int ComboHoldMilliseconds = 1000;
constexpr float FadePerSecond = 2.0f;
// At 2 per second the alpha of 0.8 falls below this after about 0.4 s, which ends the fade.
constexpr float FadedAlpha = 0.01f;

}  // namespace

HintController::HintController(Engine::RectTransform& hintCanvas, Views::ViewPool& viewPool)
    : _hintCanvas(&hintCanvas), _viewPool(viewPool) {}

HintController::~HintController() {
    // Pending waits and fades end quietly instead of coming back to a controller that is gone.
    for (const auto& source : _cancellationTokenSources) source->Cancel();
}

void HintController::ShowHint(const std::string& text, Engine::Vector2 worldPosition) {
    auto* hint = _viewPool.Pop<NumericHintView>(Const::NumericHintView, _hintCanvas.Get());
    if (!hint) return;
    hint->transform().SetLocalScale(Engine::Vector3::One());
    hint->SetText("+" + text);
    auto* rect = dynamic_cast<Engine::RectTransform*>(&hint->transform());
    if (!rect || !_hintCanvas) {
        Engine::Log::Error("Hint hasnt rect transform!");
        return;
    }
    const Engine::Vector3 onCanvas =
        Common::Helper::worldToUISpace(*_hintCanvas, {worldPosition.x, worldPosition.y, 0.0f});
    // The raise is added after the conversion, so it is in canvas units.
    rect->SetAnchoredPosition({onCanvas.x, onCanvas.y + HintRaise});
}

void HintController::ShowCombo(int combo) {
    ComboRoutine(combo).Forget();
}

Engine::Task<void> HintController::ComboRoutine(int combo) {
    // Leaves before any cancelling, so a text already up runs out its own hold and fade.
    if (combo < 2) co_return;
    // Walks a copy, since the erase changes the member; a source cancelled here stays listed until
    // the next combo erases it.
    for (const auto& source : std::vector(_cancellationTokenSources)) {
        if (source->IsCancellationRequested()) std::erase(_cancellationTokenSources, source);
        source->Cancel();
    }
    auto mine = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSources.push_back(mine);

    // Popped again only when the kept view is gone.
    if (!_comboTextView) {
        _comboTextView = _viewPool.Pop<ComboTextView>(Const::ComboTextView, _hintCanvas.Get());
        if (_comboTextView) {
            _comboTextView->transform().SetLocalScale(Engine::Vector3::One());
            _comboTextView->SetPosition(ComboPosition);
        }
    }
    if (ComboTextView* view = _comboTextView.Get()) {
        view->SetMult(combo);
        view->SetAlpha(ComboAlpha);
        view->gameObject().SetActive(true);
        // Flips on each showing, so the tilt alternates: first between 0 and 15, then between -15
        // and 0.
        _side = !_side;
        const float angle = Engine::Random::Range(0.0f, MaxTilt);
        view->transform().SetRotation(_side ? angle : -angle);
    }

    // Game time: a pause holds the combo text up.
    const bool held = co_await Engine::DelayOrCancelled(ComboHoldMilliseconds, Engine::DelayType::Game, mine->Token());
    // A cancelled wait returns without touching the controller, which may already be destroyed.
    if (!held || mine->IsCancellationRequested()) co_return;
    HideCombo(mine->Token());
}

void HintController::HideCombo(Engine::CancellationToken token) {
    Fade(_comboTextView, std::move(token)).Forget();
}

Engine::Task<void> HintController::Fade(Engine::WeakRef<ComboTextView> view, Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (!view || view->Alpha() < FadedAlpha) co_return;
        view->SetAlpha(view->Alpha() - FadePerSecond * Engine::Time::deltaTime());
        const bool next = co_await Engine::YieldOrCancelled(token);
        if (!next) co_return;
    }
}

}  // namespace Core::Game
