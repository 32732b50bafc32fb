#pragma once

#include <memory>

#include "engine/di/IInstaller.h"

namespace Core::Game {
class GameSetting;
}

namespace DI {

// The first scene: its start-up gate.
class InitSceneInstaller final : public Engine::IInstaller {
public:
    // The classic board's setting, which start-up opens while there is no menu to choose it.
    explicit InitSceneInstaller(std::shared_ptr<const Core::Game::GameSetting> classicSetting)
        : _classicSetting(std::move(classicSetting)) {}

    void Install(Engine::DiContainer& container) override;

private:
    std::shared_ptr<const Core::Game::GameSetting> _classicSetting;
};

}  // namespace DI
