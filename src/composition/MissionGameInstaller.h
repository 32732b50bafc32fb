#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// What the mission scene adds to the board. The mission mode's own bindings (controller, task and limitation
// factories, interstitial, tutorial) come first once they exist; today it is the game loader and the input.
class MissionGameInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace DI
