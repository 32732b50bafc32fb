#pragma once

#include <tuple>

#include "engine/core/JsonField.h"
#include "engine/core/Vector.h"
#include "src/frame/ViewWithData.h"

namespace Core::Game::Mission {

// Three floats as the arrow's placement record writes them.
struct ArrowVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("x", &ArrowVector::x), Engine::Field("y", &ArrowVector::y),
                          Engine::Field("z", &ArrowVector::z)};
    }
};

// How an arrow stands: Euler angles in degrees (the screen turns it about z) and its scale.
struct MissionTutorialArrowAdditionalData {
    ArrowVector rotation;
    ArrowVector scale{1.0f, 1.0f, 1.0f};

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("rotation", &MissionTutorialArrowAdditionalData::rotation),
                          Engine::Field("scale", &MissionTutorialArrowAdditionalData::scale)};
    }
};

// A tutorial arrow pointing at what a step speaks of; each arrow template carries its own turn and scale.
class MissionTutorialArrowView final : public Views::ViewWithData<MissionTutorialArrowAdditionalData> {
public:
    void OnPop() override;

protected:
    void Awake() override;

private:
    // The pool puts a view at a world position; an arrow stands where its template placed it in the overlay.
    Engine::Vector2 _authoredPosition;
};

}  // namespace Core::Game::Mission
