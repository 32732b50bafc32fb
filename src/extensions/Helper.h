#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {
class RectTransform;
}

namespace Core::Common {

// Small placement and colour helpers of the game.
class Helper {
public:
    Helper() = delete;

    // A world point as a position in a screen canvas, measured from the canvas's centre (what an element anchored at
    // the centre takes as its anchored position), through the main camera; z is 0.
    static Engine::Vector3 worldToUISpace(const Engine::RectTransform& canvas, Engine::Vector3 worldPosition);

    // The same red, green and blue with the alpha replaced.
    static Engine::Color GetColorWithAlpha(Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace Core::Common
