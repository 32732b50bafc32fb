#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {

// Where a UI element landed on the frame this time: its rect as a parallelogram of target pixels, the alpha of the
// canvas groups above it, and the clip of an enclosing scroll list.
struct UiPlacement {
    Quad quad;
    float alpha = 1.0f;
    float pixelsPerUnit = 1.0f;  // target pixels per canvas unit, for text sizes
    bool clipped = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// Base of the UI elements that draw: a colour, whether it catches the pointer, and a tint that buttons set to show
// their pressed or disabled look.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color stateTint = Color::White();

    RectTransform* rectTransform() const;
    virtual void Draw(DrawList& frame, const UiPlacement& placement) const = 0;

protected:
    // Colour × state tint × group alpha.
    Color DrawColor(const UiPlacement& placement) const;
};

}  // namespace Engine
