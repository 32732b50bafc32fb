/*
 * Binds the city's configurator, ground grid, click handler and click event. The grid's factory
 * pulls in the configurator, which is otherwise left lazy.
 */
#include "src/composition/CityInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/meta/CityClickHandler.h"
#include "src/meta/CityConfigurator.h"
#include "src/meta/CityGrid.h"
#include "src/meta/ClickEvent.h"

namespace DI {

using namespace Core::City;

void CityInstaller::Install(Engine::DiContainer& container) {
    container.Bind<CityConfigurator>().AsSingle().Lazy();
    container.Bind<Engine::IInitializable, CityGrid>()
        .To<CityGrid>()
        .FromMethod([dto = _cityGridDto](Engine::DiContainer& c) {
            return std::make_shared<CityGrid>(*c.Resolve<CityConfigurator>(), dto);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<CityClickHandler>().Construct<Core::ClickEvent&>().AsSingle().NonLazy();
    container.Bind<Engine::IInitializable, Engine::ITickable, Core::ClickEvent>()
        .To<Core::ClickEvent>()
        .AsSingle()
        .NonLazy();
}

}  // namespace DI
