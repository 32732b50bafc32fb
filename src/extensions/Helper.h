#pragma once

#include "engine/core/Color.h"

namespace Core::Common {

// Small placement and colour helpers of the game.
class Helper {
public:
    Helper() = delete;

    // The same red, green and blue with the alpha replaced.
    static Engine::Color GetColorWithAlpha(Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace Core::Common
