#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace Core::Audio {
class AudioSystem;
}
namespace Core::WindowSystem {
class WindowScenario;
}
namespace GameScripts::InternetChecker {
class InternetCheckerController;
}

namespace Core::Menu::UI {

// The bottom of the menu: the shop (only with a connection, else the no-connection dialog) and the collections.
class MenuBottomPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Button* shopButton, Engine::Button* collectionButton);
    void Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem,
                     GameScripts::InternetChecker::InternetCheckerController& internetCheckerController);
    void Inject(Engine::DiContainer& container) override;

    void OpenShopWindow();
    void OpenCollectionWindow();

private:
    void Click();

    Engine::WeakRef<Engine::Button> _shopButton;
    Engine::WeakRef<Engine::Button> _collectionButton;
    // Services of the menu scene and the project, which outlive the panel.
    WindowSystem::WindowScenario* _windowScenario = nullptr;
    GameScripts::InternetChecker::InternetCheckerController* _internetCheckerController = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onShop;
    Engine::ScopedSubscription _onCollection;
};

}  // namespace Core::Menu::UI
