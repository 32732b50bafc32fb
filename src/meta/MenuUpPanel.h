#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

class IWindowHandler;
namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Core::Audio {
class AudioSystem;
}
namespace Core::Gem {
class GemDataHolder;
}
namespace Core::WindowSystem {
class WindowScenario;
}

namespace Core::Menu::UI {

// The top of the menu: the gem balance (a tap opens the shop at its gems) and the settings.
class MenuUpPanel final : public Engine::Component {
public:
    void SetEditorFields(Engine::Button* settingButton, Engine::Text* currGems, Engine::Button* gemBalance);
    void Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem,
                     Gem::GemDataHolder& gemDataHolder, IWindowHandler& windowHandler);
    void Inject(Engine::DiContainer& container) override;

    void UpdateGemBalance(int amount);
    void ShowShopWindow();
    // From the menu the settings hide their back-to-menu button.
    void ShowSettingWindow();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::WeakRef<Engine::Button> _settingButton;
    Engine::WeakRef<Engine::Text> _currGems;
    Engine::WeakRef<Engine::Button> _gemBalance;
    // Services of the menu scene and the project, which outlive the panel.
    WindowSystem::WindowScenario* _windowScenario = nullptr;
    IWindowHandler* _windowHandler = nullptr;
    Gem::GemDataHolder* _gemDataHolder = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onBalance;
    Engine::ScopedSubscription _onSetting;
    Engine::ScopedSubscription _onGemBalance;
};

}  // namespace Core::Menu::UI
