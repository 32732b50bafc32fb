#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// The first scene: its start-up gate.
class InitSceneInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace DI
