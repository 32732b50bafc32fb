#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInstaller.h"

namespace Engine {
class Template;
}
namespace Core::Menu::UI {
class MenuBottomPanel;
class MenuCentralPanel;
class MenuUpPanel;
}  // namespace Core::Menu::UI

namespace DI {

// The menu's panels and its window service, in their binding order.
class MenuUiInstaller final : public Engine::IInstaller {
public:
    using WindowPool = std::vector<std::shared_ptr<const Engine::Template>>;

    struct Fields {
        Core::Menu::UI::MenuCentralPanel* _menuCentralPanel = nullptr;
        Core::Menu::UI::MenuUpPanel* _menuUpPanel = nullptr;
        Core::Menu::UI::MenuBottomPanel* _menuBottomPanel = nullptr;
        WindowPool _baseWindows;
    };

    // Throws when a panel is missing.
    explicit MenuUiInstaller(Fields fields);

    void Install(Engine::DiContainer& container) override;

    // The window service of a scene with a user interface over that scene's window templates; the game scenes bind
    // the same.
    static void BindWindowService(Engine::DiContainer& container, const WindowPool& baseWindows);

private:
    Fields _fields;
};

}  // namespace DI
