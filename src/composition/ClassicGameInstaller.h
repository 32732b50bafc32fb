#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// What the classic scene adds to the board: swipe input, orientation, the saved board and the game's end.
class ClassicGameInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;

    // The swipe input and the orientation detector and manager, made at once; the mission scene binds the same.
    static void BindInput(Engine::DiContainer& container);
};

}  // namespace DI
