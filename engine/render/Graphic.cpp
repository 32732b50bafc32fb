/*
 * Gives drawable UI elements their shared helpers: the object's transform as a RectTransform, null
 * when it is another kind, and the final tinted colour.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/GameObject.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Color Graphic::DrawColor(const UiPlacement& placement) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * placement.alpha};
}

}  // namespace Engine
