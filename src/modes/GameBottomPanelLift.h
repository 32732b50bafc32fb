#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Core::Game::UI {

// Keeps the bar under the board above the banner's band at the bottom of the screen, whichever way the screen is
// turned: the band is the banner's height in the ad overlay's units, which are larger on the game's canvas in
// landscape. The bar never sinks below its authored place; the backdrops given grow with it.
class GameBottomPanelLift final : public Engine::Component {
public:
    // Clear space between the band and the bar, in canvas units.
    static constexpr float Gap = 24.0f;

    void SetEditorFields(std::vector<Engine::WeakRef<Engine::RectTransform>> backdrops);
    // The bar's height above the bottom for a screen of this size and a canvas of this scale (pixels per unit).
    static float LiftedY(float authoredY, Engine::Vector2Int screen, float canvasScale);

protected:
    void LateUpdate() override;

private:
    struct Backdrop {
        Engine::WeakRef<Engine::RectTransform> rect;
        float overhang = 0.0f;  // how far it stands above the bar's top as authored
    };

    Engine::RectTransform* _bar = nullptr;  // the object's own transform
    float _authoredY = 0.0f;
    std::vector<Backdrop> _backdrops;
};

}  // namespace Core::Game::UI
