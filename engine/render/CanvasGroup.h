#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Fades and blocks a whole subtree of UI at once (windows fading in and out).
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace Engine
