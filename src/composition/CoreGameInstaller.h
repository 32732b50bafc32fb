#pragma once

#include <memory>

#include "engine/di/IInstaller.h"

namespace Engine {
class RectTransform;
class Template;
class Transform;
}  // namespace Engine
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
    // The scene's objects and templates the installer binds, as an editor would set them on it.
    struct Fields {
        std::shared_ptr<const Engine::Template> _groundTile;
        Engine::Transform* _rootGroundTiles = nullptr;
        Engine::RectTransform* _hintCanvas = nullptr;
        Core::Audio::AudioSystem* _audioSystem = nullptr;
        std::shared_ptr<const Engine::Template> _gameUnitView;
        Engine::Transform* _rootGameUnitView = nullptr;
        Core::Game::GameMapDebug* _gameMapDebug = nullptr;
    };

    // Throws when a field the board cannot do without is missing.
    explicit CoreGameInstaller(Fields fields);

    void Install(Engine::DiContainer& container) override;

private:
    void BindFactories(Engine::DiContainer& container) const;
    void BindDebug(Engine::DiContainer& container) const;

    Fields _fields;
};

}  // namespace DI
