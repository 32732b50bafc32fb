#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/TextFitter.h"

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
// colours are not drawn). A label too long or too tall for its rect is drawn smaller until it fits, down to
// minFontScale of its size (a longer translation, a larger number keep inside their box).
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    float minFontScale = 0.6f;

    void Draw(DrawList& frame, const UiPlacement& placement) const override;
    // The lines and pixel size the label is drawn with at this placement.
    const FittedText& Fitted(const UiPlacement& placement) const;

    // The text without tags such as <color=yellow>, </color>, <b> or <size=40>.
    static std::string StripTags(const std::string& text);
    // Lines as drawn at a pixel size inside a width (no width limit when maxWidth <= 0).
    static std::vector<std::string> BreakLines(const std::string& text, int pixelSize, bool bold, int maxWidth);

private:
    // The pixel size the lines are rendered at for a wanted size: that size itself once it holds from one frame to
    // the next, a stepped size near it while it changes, drawn scaled.
    int RenderSize(float wantedSize) const;
    // The fit at a pixel size inside a box in pixels.
    const FittedText& Fit(int pixelSize, Vector2 box) const;

    mutable float _lastWantedSize = -1.0f;

    // The last fit, kept while the text, its size and its box stay the same (most frames).
    struct FitKey {
        std::string text;
        int pixelSize = 0, minPixelSize = 0;
        Vector2 box;
        bool bold = false, wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey _fitKey;
    mutable FittedText _fitted;
};

}  // namespace Engine
