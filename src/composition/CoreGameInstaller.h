#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInstaller.h"
#include "src/board/BoosterData.h"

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
namespace Core::Game::Boosters {
class SelectUnitView;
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
        std::vector<Core::Game::Boosters::BoosterData> _boosters;
        std::shared_ptr<const Engine::Template> _boosterButton;
        Core::Game::Boosters::SelectUnitView* _selectUnitView = nullptr;
    };

    // Throws when a field the board cannot do without is missing.
    explicit CoreGameInstaller(Fields fields);

    void Install(Engine::DiContainer& container) override;

private:
    void BindBoosters(Engine::DiContainer& container) const;
    void BindFactories(Engine::DiContainer& container) const;
    void BindDebug(Engine::DiContainer& container) const;

    Fields _fields;
};

}  // namespace DI
