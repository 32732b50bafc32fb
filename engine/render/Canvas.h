#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

// The root of a piece of UI. On the screen (the default) its rect is the screen divided by the scale factor, so the
// UI keeps its proportions in portrait and landscape windows; in the world it is a rect placed by its transform and
// drawn among the sprites (labels on units).
class Canvas final : public Component, public Listed<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // Expand keeps the whole reference area on screen whatever the window's shape.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactor(Vector2Int screen) const;
    // Whether no canvas sits above this one (nested canvases draw as part of their root).
    bool IsRoot() const;
    RectTransform* rectTransform() const;
    // Sizes and places the root rect for the screen (screen canvases only).
    void FitScreen(Vector2Int screen);
    // Lays every root canvas out now, so UI positions read before the next frame are this frame's.
    static void ForceUpdateCanvases();
};

}  // namespace Engine
