#pragma once

#include "engine/di/IInstaller.h"

namespace Core::Audio {
class AudioSystem;
}
namespace Core::Game {
class GameMapDebug;
}

namespace DI {

// The board of both game scenes, in its binding order.
class CoreGameInstaller final : public Engine::IInstaller {
public:
    // The scene's objects the installer binds, as an editor would set them on it.
    struct Fields {
        Core::Audio::AudioSystem* _audioSystem = nullptr;
        Core::Game::GameMapDebug* _gameMapDebug = nullptr;
    };

    explicit CoreGameInstaller(Fields fields) : _fields(fields) {}

    void Install(Engine::DiContainer& container) override;

private:
    void BindFactories(Engine::DiContainer& container) const;
    void BindDebug(Engine::DiContainer& container) const;

    Fields _fields;
};

}  // namespace DI
