/*
 * Shows the gem balance and opens the shop or the settings. Constructor subscribes to the gem
 * holder and to the buttons set beforehand; Start writes the first balance, and later ones arrive
 * through the holder's event. Both windows open through the window scenario, while the window
 * handler is used to reach the open shop and choose its tab.
 */
#include "src/meta/MenuUpPanel.h"

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/ShopWindow.h"

namespace Core::Menu::UI {

void MenuUpPanel::SetEditorFields(Engine::Button* settingButton, Engine::Text* currGems, Engine::Button* gemBalance) {
    _settingButton = settingButton;
    _currGems = currGems;
    _gemBalance = gemBalance;
}

void MenuUpPanel::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<WindowSystem::WindowScenario>(),
                *container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<Gem::GemDataHolder>(),
                *container.ResolveLongLived<IWindowHandler>());
}

// Buttons missing at this point get no handler, so SetEditorFields has to come first.
void MenuUpPanel::Constructor(WindowSystem::WindowScenario& windowScenario, Audio::AudioSystem& audioSystem,
                              Gem::GemDataHolder& gemDataHolder, IWindowHandler& windowHandler) {
    _windowScenario = &windowScenario;
    _audioSystem = &audioSystem;
    _gemDataHolder = &gemDataHolder;
    _windowHandler = &windowHandler;
    _onBalance = gemDataHolder.UpdateGemBalance.Subscribe([this](int amount) { UpdateGemBalance(amount); });
    if (auto* button = _settingButton.Get()) _onSetting = button->onClick.Subscribe([this] { ShowSettingWindow(); });
    if (auto* button = _gemBalance.Get()) _onGemBalance = button->onClick.Subscribe([this] { ShowShopWindow(); });
}

void MenuUpPanel::Start() {
    // The event tells only of changes, so the starting balance is read here. Without injection
    // there is no holder, and the text stays as it was.
    if (_gemDataHolder) UpdateGemBalance(_gemDataHolder->AmountGems());
}

void MenuUpPanel::OnDestroy() {
    // The holder outlives the panel, so its event is let go here, without waiting for the field's
    // own destruction.
    _onBalance.Reset();
}

void MenuUpPanel::UpdateGemBalance(int amount) {
    if (auto* text = _currGems.Get()) text->text = std::to_string(amount);
}

// No connectivity test here, unlike the bottom panel's shop; the click comes from the tab's opening.
void MenuUpPanel::ShowShopWindow() {
    // The shop is shown first and then fetched by its type to switch to the gems. If the handler
    // returns none, the tab step is skipped.
    _windowScenario->ShowWindow(WindowSystem::WindowType::ShopWindow, {});
    if (auto* shop = _windowHandler->GetWindow<Windows::ShopWindow>(WindowSystem::WindowType::ShopWindow))
        shop->OpenTab(Shop::ShopTab::Gems);
}

void MenuUpPanel::ShowSettingWindow() {
    // The false is the window's open data, which tells the settings that they were opened from the
    // menu.
    _windowScenario->ShowWindow(WindowSystem::WindowType::Setting, {false});
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

}  // namespace Core::Menu::UI
