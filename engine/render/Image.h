#pragma once

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A sprite (or a plain colour without one) filling the element's rect.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    // Filled images show this fraction from the left (a progress bar, a timer).
    float fillAmount = 1.0f;

    void Draw(DrawList& frame, const UiPlacement& placement) const override;

private:
    void DrawSliced(DrawList& frame, const Quad& quad, Color tint) const;
};

}  // namespace Engine
