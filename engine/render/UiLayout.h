#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace Engine {

class Camera;
class Canvas;
class GameObject;

struct UiItem {
    Graphic* graphic = nullptr;
    UiPlacement placement;
    bool raycast = false;  // catches the pointer (target flag, groups that block, on screen)
};

// Lays a root canvas out for this frame and lists its graphics in drawing order (parents before children, siblings
// in order). Drawing walks the list forwards; the pointer walks it backwards, so what is drawn on top is hit first.
class UiLayout {
public:
    static std::vector<UiItem> Build(Canvas& canvas, Vector2Int screen, const Camera* camera);
    // Whether a target pixel falls inside an item's parallelogram and clip.
    static bool Contains(const UiPlacement& placement, Vector2 targetPixel);
};

}  // namespace Engine
