#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/frame/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Core {
class ApplicationSettingManager;
class SceneProvider;
class ToggleButton;
}  // namespace Core

namespace Core::Windows {

// The player's switches (music, sound, vibration, numbers on units), the two languages and, in a game, the way back
// to the menu. Open data: an optional bool, whether the back-to-menu button shows; without it the button stays as
// it was.
class SettingWindow final : public WindowSystem::BaseWindow {
public:
    void Constructor(ApplicationSettingManager& applicationSettingManager, SceneProvider& sceneProvider);
    void Inject(Engine::DiContainer& container) override;

    void Show(const WindowSystem::OpenData& openData) override;
    void Hide() override;

    void OnClickMusicToggle(bool enable);
    void OnClickSoundToggle(bool enable);
    void OnClickVibrationToggle(bool enable);
    void OnClickShowNumbersToggle(bool enable);
    void SetEngLanguage();
    void SetRusLanguage();
    void ToMenu();

    bool IsMenuButtonShown() const;

protected:
    // The creation hook: the buttons are bound and the toggles show the stored switches before they are listened
    // to, so the first show writes nothing.
    void Awake() override;

private:
    void Click();

    // Services of the project, which outlive the window.
    ApplicationSettingManager* _applicationSettingManager = nullptr;
    SceneProvider* _sceneProvider = nullptr;
    Engine::WeakRef<Engine::GameObject> _menuButtonObject;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Core::Windows
