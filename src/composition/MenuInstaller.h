#pragma once

#include "engine/di/IInstaller.h"

namespace Core::Audio {
class AudioSystem;
}
namespace Core::Menu {
class LoadFromMenuAnimation;
}

namespace DI {

// The menu scene's services, in their binding order.
class MenuInstaller final : public Engine::IInstaller {
public:
    // Throws when a scene object the menu needs is missing.
    MenuInstaller(Core::Menu::LoadFromMenuAnimation* loadFromMenuAnimation, Core::Audio::AudioSystem* audioSystem);

    void Install(Engine::DiContainer& container) override;

private:
    Core::Menu::LoadFromMenuAnimation* _loadFromMenuAnimation;
    Core::Audio::AudioSystem* _audioSystem;
};

}  // namespace DI
