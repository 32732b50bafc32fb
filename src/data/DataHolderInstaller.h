#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"
#include "src/data/DataHolder.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/RegistryHolder.h"

namespace Core::Data {

// Base of the installers of data holders: binds the slot registry, then the subclass's holders in BindAll.
template <typename TInstaller>
class DataHolderInstaller : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override {
        BindRegistry(container);
        BindAll(container);
    }

    // One registry per container, whichever installer needs it first.
    static void BindRegistry(Engine::DiContainer& container) {
        if (container.HasBinding<RegistryHolder>()) return;
        container.Bind<IHoldersRegistry, RegistryHolder>()
            .template To<RegistryHolder>()
            .template Construct<std::shared_ptr<ILocalDataProvider>>()
            .AsSingle();
    }

    // Binds the extra contracts, THolder and DataHolder<TData> to one THolder, made (and loaded) when the container
    // is built.
    template <typename THolder, typename TData, typename... Extra>
    static void Bind(Engine::DiContainer& container) {
        BindHolder<THolder, TData, Extra...>(container).NonLazy();
    }

    // The same binding made on first use, as a scene binds the board's holder over the project's store and registry.
    template <typename THolder, typename TData, typename... Extra>
    static void BindLazy(Engine::DiContainer& container) {
        BindHolder<THolder, TData, Extra...>(container).Lazy();
    }

protected:
    virtual void BindAll(Engine::DiContainer& container) = 0;

private:
    template <typename THolder, typename TData, typename... Extra>
    static Engine::ConcreteBinder<THolder> BindHolder(Engine::DiContainer& container) {
        static_assert(std::is_base_of_v<DataHolder<TData>, THolder>, "THolder must hold TData");
        auto binder = [&container] {
            if constexpr (std::is_same_v<THolder, DataHolder<TData>>) {
                return container.Bind<Extra..., THolder>().template To<THolder>();
            } else {
                return container.Bind<Extra..., THolder, DataHolder<TData>>().template To<THolder>();
            }
        }();
        binder.FromMethod([](Engine::DiContainer& c) {
            auto holder = std::make_shared<THolder>(c.Resolve<ILocalDataProvider>(), c.Resolve<RegistryHolder>());
            holder->EnsureLoaded();
            return holder;
        });
        binder.AsSingle();
        return binder;
    }
};

}  // namespace Core::Data
