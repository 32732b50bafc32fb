/*
 * Builds the canvases and anchored elements that ad overlays are drawn on. Create sets the
 * canvas's units through FollowOrientation, which AdScreenView calls again on each refresh so that
 * a turned screen is picked up.
 */
#include "src/ads/AdOverlayCanvas.h"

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

void AdOverlayCanvas::FollowOrientation(Engine::Canvas& canvas) {
    // A square screen counts as portrait. The long side is 360 * 16 / 9 = 640, giving 640x360 in
    // landscape and 360x640 otherwise.
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    const float longSide = ShortSide * 16.0f / 9.0f;
    canvas.referenceResolution =
        landscape ? Engine::Vector2{longSide, ShortSide} : Engine::Vector2{ShortSide, longSide};
}

Engine::RectTransform& AdOverlayCanvas::Element(Engine::GameObject& parent, const std::string& name,
                                                Engine::Vector2 anchor, Engine::Vector2 size) {
    auto& rect = parent.CreateChild(name).ReplaceTransform<Engine::RectTransform>();
    // Anchors and pivot share one point, so at {1, 1} an offset of {-8, -8} is measured from
    // corner to corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace Core::AdsSystem
