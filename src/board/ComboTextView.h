#pragma once

#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "src/frame/View.h"

namespace Engine {
class Text;
}

namespace Core::Game {

// "Combo x3" on the hint canvas, in the player's language.
class ComboTextView final : public Views::View {
public:
    // Set on the template.
    Engine::WeakRef<Engine::Text> multText;

    static constexpr const char* TextKey = "COMBO_TEXT";

    void SetMult(int mult);
    // The anchored position on the canvas.
    void SetPosition(Engine::Vector2 position);
    // The text colour's alpha; the other channels stay.
    float Alpha() const;
    void SetAlpha(float alpha);
};

}  // namespace Core::Game
