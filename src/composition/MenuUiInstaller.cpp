/*
 * Binds the menu's three panels and the service that opens windows. The constructor refuses a
 * missing panel, which lets Install dereference the pointers directly. BindWindowService is static
 * and uses only its arguments, so a scene without these panels can call it with its own templates.
 */
#include "src/composition/MenuUiInstaller.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/TimeManager.h"
#include "src/frame/WindowEvents.h"
#include "src/frame/WindowFactory.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/MenuBottomPanel.h"
#include "src/meta/MenuCentralPanel.h"
#include "src/meta/MenuUpPanel.h"

namespace DI {

using namespace Core::WindowSystem;

MenuUiInstaller::MenuUiInstaller(Fields fields) : _fields(std::move(fields)) {
    if (!_fields._menuCentralPanel || !_fields._menuUpPanel || !_fields._menuBottomPanel)
        throw std::invalid_argument("MenuUiInstaller is missing a menu panel");
}

void MenuUiInstaller::Install(Engine::DiContainer& container) {
    container.BindInstance(*_fields._menuCentralPanel);
    container.BindInstance(*_fields._menuUpPanel);
    container.BindInstance(*_fields._menuBottomPanel);
    BindWindowService(container, _fields._baseWindows);
}

void MenuUiInstaller::BindWindowService(Engine::DiContainer& container, const WindowPool& baseWindows) {
    // Both types lead to the same single WindowScenario, whether a caller asks for the interface
    // or the class.
    container.Bind<IWindowHandler, WindowScenario>()
        .To<WindowScenario>()
        .FromMethod([baseWindows](Engine::DiContainer& c) {
            // The lambda holds its own copy of the pool, as it can run after the caller's vector
            // is gone. The copy shares the templates and does not duplicate them.
            return std::make_shared<WindowScenario>(baseWindows, *c.ResolveLongLived<WindowFactory::Factory>());
        })
        .AsSingle();
    container.Bind<WindowInfrastructure>()
        .FromMethod([](Engine::DiContainer& c) {
            // The audio system is passed as a weak reference, while the time manager is passed by
            // dereferencing what was resolved.
            return std::make_shared<WindowInfrastructure>(
                Engine::WeakRef<Core::Audio::AudioSystem>(c.ResolveLongLived<Core::Audio::AudioSystem>().get()),
                *c.ResolveLongLived<Core::TimeManager>(), c.Resolve<Core::WindowSystem::WindowEvents>());
        })
        .AsSingle()
        .NonLazy();
    container.BindFactory<WindowRequest, BaseWindow*>().FromFactory<WindowFactory, Engine::DiContainer&>();
}

}  // namespace DI
