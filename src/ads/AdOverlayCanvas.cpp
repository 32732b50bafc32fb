/*
 * Lays out the screen canvases that ads are drawn on, in units tied to the screen's short side.
 * Create sizes a canvas once through FollowOrientation, which has to be called again after the
 * screen turns, since nothing here watches for that. ScreenPixelsPerUnit takes its reference area
 * from the same helper as the canvases, so the two agree.
 */
#include "src/ads/AdOverlayCanvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "src/frame/Const.h"

namespace Core::AdsSystem {

Engine::Canvas& AdOverlayCanvas::Create(Engine::GameObject& parent, const std::string& name, int order) {
    Engine::GameObject& object = parent.CreateChild(name);
    object.ReplaceTransform<Engine::RectTransform>();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.sortingLayerName = Const::UiLayer;
    canvas.sortingOrder = order;
    canvas.screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
    FollowOrientation(canvas);
    return canvas;
}

namespace {

// The long side is 360 * 16 / 9 = 640 units, so a 1920x1080 screen gives 640x360 and a 1080x2400
// one gives 360x640. A square screen counts as portrait.
Engine::Vector2 ReferenceFor(Engine::Vector2Int screen) {
    const bool landscape = screen.x > screen.y;
    const float longSide = AdOverlayCanvas::ShortSide * 16.0f / 9.0f;
    return landscape ? Engine::Vector2{longSide, AdOverlayCanvas::ShortSide}
                     : Engine::Vector2{AdOverlayCanvas::ShortSide, longSide};
}

}  // namespace

void AdOverlayCanvas::FollowOrientation(Engine::Canvas& canvas) {
    canvas.referenceResolution = ReferenceFor(Engine::Screen::size());
}

// The smaller ratio wins: 1080x2400 against 360x640 gives min(3, 3.75) = 3. A screen with no area
// gives 1, so the result is never zero or negative.
float AdOverlayCanvas::ScreenPixelsPerUnit(Engine::Vector2Int screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    const Engine::Vector2 reference = ReferenceFor(screen);
    // The overlay canvases expand: the whole reference area stays on screen.
    return std::min(static_cast<float>(screen.x) / reference.x, static_cast<float>(screen.y) / reference.y);
}

Engine::RectTransform& AdOverlayCanvas::Element(Engine::GameObject& parent, const std::string& name,
                                                Engine::Vector2 anchor, Engine::Vector2 size) {
    auto& rect = parent.CreateChild(name).ReplaceTransform<Engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace Core::AdsSystem
