#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"
#include "src/data/DataHolderInstaller.h"
#include "src/data/DataMigrationHandler.h"
#include "src/data/MigrationStatusesHolder.h"

namespace Core::Data {

// Base of an installer of data migrations. The migrations run when the project container is about to make its
// start-up objects, before any of them, wherever this installer stands in the install order.
template <typename TDataMigrationInstaller>
class DataMigrationInstallerBase : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override {
        _container = &container;
        // Making the handler runs the migrations.
        container.BeforeCreatingRoots([&container] { (void)container.Resolve<DataMigrationHandler>(); });
        container.Bind<DataMigrationHandler>()
            .FromMethod([migrations = _dataMigrates](Engine::DiContainer& c) {
                return std::make_shared<DataMigrationHandler>(*migrations, c.Resolve<MigrationStatusesHolder>(), c);
            })
            .AsSingle();
        DataHolderInstaller<TDataMigrationInstaller>::BindRegistry(container);
        container.Bind<DataHolder<MigrationStatuses>, MigrationStatusesHolder>()
            .template To<MigrationStatusesHolder>()
            .template Construct<std::shared_ptr<ILocalDataProvider>, std::shared_ptr<RegistryHolder>>()
            .AsSingle();
        BindAll();
    }

protected:
    virtual void BindAll() = 0;

    // Lists migration M with its priority and binds it, made when its turn comes.
    template <typename M>
    void Bind(int priority) {
        static_assert(std::is_base_of_v<IDataMigrate, M>, "a migration implements IDataMigrate");
        _dataMigrates->push_back(
            {priority, TypeExtensions::FormattedName<M>(), std::is_base_of_v<IMigrationStatus, M>,
             [](Engine::DiContainer& c) -> std::shared_ptr<IDataMigrate> { return c.Resolve<M>(); }});
        _container->Bind<M>().AsSingle();
    }

private:
    std::shared_ptr<std::vector<MigrationPriority>> _dataMigrates = std::make_shared<std::vector<MigrationPriority>>();
    Engine::DiContainer* _container = nullptr;
};

}  // namespace Core::Data
