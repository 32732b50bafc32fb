#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// What the classic scene adds to the board: swipe input and the saved board.
class ClassicGameInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace DI
