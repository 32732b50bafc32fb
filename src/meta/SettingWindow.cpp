/*
 * Connects the settings window's authored buttons and toggles to the stored settings, the audio
 * system, the localisation and the scene change. Inject has to run before Awake, because Awake
 * reads the stored switches through the injected manager. From then on a toggle's click event
 * carries the new state to its handler, which stores it and asks for the click sound. The menu
 * button is also kept through a weak reference, so that Show can turn it on or off at each
 * opening.
 */
#include "src/meta/SettingWindow.h"

#include <any>

#include "engine/di/DiContainer.h"
#include "engine/platform/Localization.h"
#include "engine/render/Button.h"
#include "engine/scene/GameObject.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/ToggleButton.h"
#include "src/frame/WindowInfrastructure.h"

namespace Core::Windows {
namespace {

// An element without a button on it throws while the window wakes, with the path in the message,
// so a wrong layout does not pass as a button that ignores taps.
Engine::Button& ButtonAt(Engine::GameObject& root, const char* path) {
    auto* button = LayoutAsset::Element(root, path).GetComponent<Engine::Button>();
    if (!button) throw std::logic_error(std::string("The settings window's ") + path + " is not a button");
    return *button;
}

ToggleButton& ToggleAt(Engine::GameObject& root, const char* path) {
    auto* toggle = LayoutAsset::Element(root, path).GetComponent<ToggleButton>();
    if (!toggle) throw std::logic_error(std::string("The settings window's ") + path + " is not a toggle");
    return *toggle;
}

}  // namespace

void SettingWindow::Constructor(ApplicationSettingManager& applicationSettingManager, SceneProvider& sceneProvider) {
    _applicationSettingManager = &applicationSettingManager;
    _sceneProvider = &sceneProvider;
}

void SettingWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<ApplicationSettingManager>(), *container.ResolveLongLived<SceneProvider>());
}

void SettingWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _subscriptions.push_back(ButtonAt(root, "Panel/CloseButton").onClick.Subscribe([this] { Hide(); }));
    Engine::Button& menuButton = ButtonAt(root, "Panel/MenuButton");
    _menuButtonObject = &menuButton.gameObject();
    _subscriptions.push_back(menuButton.onClick.Subscribe([this] { ToMenu(); }));

    ApplicationSettingManager& settings = *_applicationSettingManager;
    // Pairs a toggle's path with its stored value and the member function to call. The table is
    // local to Awake, so the lambda below copies the handler pointer and holds no reference to the
    // entry.
    const struct {
        const char* path;
        bool stored;
        void (SettingWindow::*handler)(bool);
    } switches[] = {
        {"Panel/Music/Toggle", settings.MusicEnable(), &SettingWindow::OnClickMusicToggle},
        {"Panel/Sound/Toggle", settings.SoundEnable(), &SettingWindow::OnClickSoundToggle},
        {"Panel/Vibration/Toggle", settings.VibrationEnable(), &SettingWindow::OnClickVibrationToggle},
        {"Panel/ShowNumbers/Toggle", settings.ShowNumber(), &SettingWindow::OnClickShowNumbersToggle},
    };
    for (const auto& entry : switches) {
        ToggleButton& toggle = ToggleAt(root, entry.path);
        toggle.SetActive(entry.stored);
        _subscriptions.push_back(
            toggle.ClickEvent.Subscribe([this, handler = entry.handler](bool enable) { (this->*handler)(enable); }));
    }
    _subscriptions.push_back(ButtonAt(root, "Panel/EngButton").onClick.Subscribe([this] { SetEngLanguage(); }));
    _subscriptions.push_back(ButtonAt(root, "Panel/RusButton").onClick.Subscribe([this] { SetRusLanguage(); }));
}

// Opening with {false} hides the menu button and {true} shows it, before the base class shows the
// window. While the button exists, a first value that is not a bool makes any_cast throw
// std::bad_any_cast.
void SettingWindow::Show(const WindowSystem::OpenData& openData) {
    if (!openData.empty())
        if (auto* menuButton = _menuButtonObject.Get()) menuButton->SetActive(std::any_cast<bool>(openData.front()));
    BaseWindow::Show(openData);
}

void SettingWindow::Hide() {
    BaseWindow::Hide();
    Click();
}

// Also false once the button object is gone.
bool SettingWindow::IsMenuButtonShown() const {
    const auto* menuButton = _menuButtonObject.Get();
    return menuButton && menuButton->activeSelf();
}

// Switches the running theme directly, since storing the setting is a separate step. Without an
// audio system the choice is still stored.
void SettingWindow::OnClickMusicToggle(bool enable) {
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr) {
        if (enable)
            audio->SetThemeOn(0.0f);
        else
            audio->SetThemeOff(0.0f);
    }
    _applicationSettingManager->SetMusicEnable(enable);
    Click();
}

// The click obeys the switch just stored: heard when sound comes on, silent when it goes off.
void SettingWindow::OnClickSoundToggle(bool enable) {
    _applicationSettingManager->SetSoundEnable(enable);
    Click();
}

void SettingWindow::OnClickVibrationToggle(bool enable) {
    _applicationSettingManager->SetVibrationEnable(enable);
    Click();
}

void SettingWindow::OnClickShowNumbersToggle(bool enable) {
    _applicationSettingManager->SetShowNumberEnable(enable);
    Click();
}

void SettingWindow::SetEngLanguage() {
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
}

void SettingWindow::SetRusLanguage() {
    Engine::Localization::SetCurrentLanguage(Engine::Localization::Russian);
}

void SettingWindow::ToMenu() {
    Click();
    _sceneProvider->LoadMenuScene();
}

// Silent when the window has no infrastructure or the infrastructure has no audio system, so the
// handlers can call it unchecked.
void SettingWindow::Click() {
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr)
        audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Windows
