#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UI label in DejaVu Sans. Lines wrap at the rect's width; rich-text tags are taken out before drawing (their
// colours are not drawn).
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    void Draw(DrawList& frame, const UiPlacement& placement) const override;

    // The text without tags such as <color=yellow>, </color>, <b> or <size=40>.
    static std::string StripTags(const std::string& text);
    // Lines as drawn at a pixel size inside a width (no width limit when maxWidth <= 0).
    static std::vector<std::string> BreakLines(const std::string& text, int pixelSize, bool bold, int maxWidth);

private:
    // The pixel size the lines are rendered at for a wanted size: that size itself once it holds from one frame to
    // the next, a stepped size near it while it changes, drawn scaled.
    int RenderSize(float wantedSize) const;

    mutable float _lastWantedSize = -1.0f;
};

}  // namespace Engine
