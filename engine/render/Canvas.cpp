/*
 * Works out how a root canvas maps onto the screen: a scale factor from the reference resolution,
 * then the size and position of the root transform. FitScreen asks ScaleFactor and writes the
 * result into the transform. ForceUpdateCanvases hands the active root canvases to UiLayout::Build
 * with the current screen and main camera.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/GameObject.h"

namespace Engine {

float Canvas::ScaleFactor(Vector2Int screen) const {
    // Falling back to 1 keeps zero and negative ratios away from log2 below and from the division
    // in FitScreen.
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float kx = screen.x / referenceResolution.x, ky = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // A 1920 x 1080 screen against the default 1080 x 1920 has kx of about 1.78 and ky of
        // 0.5625; Expand takes 0.5625, Shrink 1.78.
        case ScreenMatchMode::Expand:
            return std::min(kx, ky);
        case ScreenMatchMode::Shrink:
            return std::max(kx, ky);
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms lets opposite ratios cancel out: kx 2, ky 0.5 and t 0.5 give 1,
            // where a plain average would give 1.25.
            return std::exp2(std::log2(kx) * (1.0f - t) + std::log2(ky) * t);
        }
    }
    return 1.0f;
}

bool Canvas::IsRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::FitScreen(Vector2Int screen) {
    const float scale = ScaleFactor(screen);
    // Canvas world units are screen pixels: the root sits at the screen's centre, scaled by the factor.
    transform().SetLocalScale({scale, scale, 1.0f});
    transform().SetLocalRotation(0.0f);
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (RectTransform* rt = rectTransform()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {screen.x / scale, screen.y / scale};
        rt->Layout({0.0f, 0.0f, 0.0f, 0.0f});
        rt->SetAnchoredPosition(centre.xy());
    } else {
        transform().SetLocalPosition(centre);
    }
}

void Canvas::ForceUpdateCanvases() {
    // A local copy, so changes to the instance list during a build do not disturb the loop.
    const std::vector<Canvas*> canvases = InstanceList<Canvas>::Items();
    for (Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled() && canvas->IsRoot()) UiLayout::Build(*canvas, Screen::size(), Camera::main());
}

}  // namespace Engine
