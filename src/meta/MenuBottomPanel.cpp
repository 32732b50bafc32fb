/*
 * Turns taps on two menu buttons into windows shown by the window scenario. SetEditorFields
 * supplies the buttons, then Inject resolves the services and passes them to Constructor, which
 * subscribes the clicks. The shop tap first asks the internet checker which window to show.
 */
#include "src/meta/MenuBottomPanel.h"

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/WindowScenario.h"

namespace Core::Menu::UI {

using GameScripts::InternetChecker::InternetCheckerController;

void MenuBottomPanel::SetEditorFields(Engine::Button* shopButton, Engine::Button* collectionButton) {
    _shopButton = shopButton;
    _collectionButton = collectionButton;
}

void MenuBottomPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<WindowSystem::WindowScenario>(),
                *container.ResolveLongLived<Audio::AudioSystem>(),
                *container.ResolveLongLived<InternetCheckerController>());
}

// The buttons are read here, so SetEditorFields must have run before; a button missing at this
// point is skipped and stays without a handler.
void MenuBottomPanel::Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem,
                                  InternetCheckerController& internetCheckerController) {
    _windowScenario = &windowScenario;
    _audioSystem = &audioSystem;
    _internetCheckerController = &internetCheckerController;
    if (auto* button = _shopButton.Get()) _onShop = button->onClick.Subscribe([this] { OpenShopWindow(); });
    if (auto* button = _collectionButton.Get())
        _onCollection = button->onClick.Subscribe([this] { OpenCollectionWindow(); });
}

void MenuBottomPanel::OpenShopWindow() {
    // The connection is tested at each tap. Only the shop's branch plays the click; the
    // no-connection window opens silently.
    if (_internetCheckerController->HasInternet()) {
        Click();
        _windowScenario->ShowWindow(WindowSystem::WindowType::ShopWindow, {});
    } else {
        _windowScenario->ShowWindow(WindowSystem::WindowType::NoInternetWindow, {});
    }
}

void MenuBottomPanel::OpenCollectionWindow() {
    Click();
    _windowScenario->ShowWindow(WindowSystem::WindowType::CollectionWindow, {});
}

void MenuBottomPanel::Click() {
    // The audio system is held weakly: once it is gone, the tap still works, without sound.
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Menu::UI
