/*
 * Lifts the bottom bar clear of the ad banner every frame and resizes its backdrops to match.
 * SetEditorFields records the bar's authored height and each backdrop's overhang, and LateUpdate
 * works from those records rather than from the last lifted position, so repeated frames do not
 * add up. Until the records exist the bar is null and LateUpdate does nothing.
 */
#include "src/modes/GameBottomPanelLift.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "src/ads/AdOverlayCanvas.h"

namespace Core::Game::UI {

using AdsSystem::AdOverlayCanvas;

// Read while the layout is as authored, before the first lift.
void GameBottomPanelLift::SetEditorFields(std::vector<Engine::WeakRef<Engine::RectTransform>> backdrops) {
    _bar = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!_bar) throw std::logic_error("The bottom bar '" + gameObject().name() + "' is not a UI element");
    _authoredY = _bar->anchoredPosition().y;
    const float authoredTop = _authoredY + _bar->sizeDelta.y;
    _backdrops.clear();
    // A bar at 20 with height 100 has its top at 120, so a backdrop 150 high gets an overhang of
    // 30.
    for (auto& rect : backdrops)
        if (Engine::RectTransform* backdrop = rect.Get())
            _backdrops.push_back({std::move(rect), backdrop->sizeDelta.y - authoredTop});
}

float GameBottomPanelLift::LiftedY(float authoredY, Engine::Vector2Int screen, float canvasScale) {
    if (canvasScale <= 0.0f) return authoredY;
    const float band =
        static_cast<float>(AdOverlayCanvas::GameBannerHeight) * AdOverlayCanvas::ScreenPixelsPerUnit(screen);
    // A band of 100 pixels at scale 2 is 50 units, so a bar authored at 20 goes to 74 and one at
    // 90 stays.
    return std::max(authoredY, band / canvasScale + Gap);
}

void GameBottomPanelLift::LateUpdate() {
    const Engine::Canvas* canvas = gameObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas || !_bar) return;
    const Engine::Vector2Int screen = Engine::Screen::size();
    const float y = LiftedY(_authoredY, screen, canvas->ScaleFactor(screen));
    if (_bar->anchoredPosition().y != y) _bar->SetAnchoredPosition({_bar->anchoredPosition().x, y});
    for (const Backdrop& backdrop : _backdrops)
        if (Engine::RectTransform* rect = backdrop.rect.Get())
            rect->sizeDelta.y = y + _bar->sizeDelta.y + backdrop.overhang;
}

}  // namespace Core::Game::UI
