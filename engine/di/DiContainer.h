#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/DiBinding.h"
#include "engine/di/DiError.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ITickable.h"

namespace Engine {

template <typename... Contracts>
class ContractBinder;
template <typename Impl>
class ConcreteBinder;
template <typename Key, typename Product>
class FactoryBinder;

// The composition of a scope's services. Bindings are kept in the order they were made; Build creates the eager and
// role objects in that order and then runs Initialize in that order; Tick runs every frame and Dispose once at the
// end, both in binding order. A scene container has the project container as parent: what it cannot resolve, its
// parent does. Services are owned here (shared, because a child container's objects may hold its parent's).
// The end comes in two steps, so an owner can destroy what still refers to the services in between: Dispose runs
// the Dispose roles and closes the container; ReleaseObjects then lets the objects go, newest made first (an object
// never outlives what it was built from), then the instances given from outside, latest binding first.
class DiContainer {
public:
    explicit DiContainer(std::shared_ptr<DiContainer> parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return _parent.get(); }

    template <typename... Contracts>
    ContractBinder<Contracts...> Bind();
    // An object made elsewhere: owned by the container when given as shared_ptr, only referred to when given by
    // reference (scene components and editor assets, owned by their scene).
    template <typename T>
    ConcreteBinder<T> BindInstance(std::shared_ptr<T> instance);
    template <typename T>
    ConcreteBinder<T> BindInstance(T& instance);
    // Binds Factory<Key, Product>, a service that makes a new product per Create call.
    template <typename Key, typename Product>
    FactoryBinder<Key, Product> BindFactory();

    void Install(IInstaller& installer) { installer.Install(*this); }
    template <typename T, typename... Args>
    void Install(Args&&... args) {
        T installer(std::forward<Args>(args)...);
        installer.Install(*this);
    }

    // The one object bound under T here or in a parent; a DiError naming T when there is none.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), true, false));
    }
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), false, false));
    }
    // For references kept by a constructor: refuses a non-single binding, whose object nobody would keep alive.
    template <typename T>
    std::shared_ptr<T> ResolveLongLived() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), true, true));
    }
    // Every object bound under T, this container's first (in binding order), then the parent's.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& erased : ResolveAllErased(typeid(T))) all.push_back(std::static_pointer_cast<T>(erased));
        return all;
    }
    template <typename T>
    bool HasBinding() const {
        return HasBindingErased(typeid(T));
    }

    // CreateRoots then Initialize. A scene splits the two to inject its objects in between.
    void Build();
    // Runs step when the container is about to create its start-up instances, before any of them, whatever the
    // order of the bindings (steps run in the order they were registered).
    void BeforeCreatingRoots(std::function<void()> step) { _beforeRoots.push_back(std::move(step)); }
    void CreateRoots();
    void Initialize();
    void Tick();
    void Dispose();
    // Disposes first if that has not happened yet. The destructor does both.
    void ReleaseObjects();
    bool IsBuilt() const { return _built; }
    bool IsDisposed() const { return _disposed; }

    // A readable C++ name for error messages.
    static std::string TypeName(std::type_index type);

private:
    template <typename...>
    friend class ContractBinder;

    DiBinding& AddBinding(std::vector<std::type_index> contracts);
    std::shared_ptr<void> ResolveErased(std::type_index type, bool required, bool longLived);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type);
    bool HasBindingErased(std::type_index type) const;
    std::shared_ptr<void> Produce(DiBinding& binding, std::size_t contract, bool longLived);
    std::shared_ptr<void> InstanceOf(DiBinding& binding);
    void CollectRoles(DiBinding& binding, const std::shared_ptr<void>& object);
    void ThrowIfDisposed(std::type_index type) const;

    struct Entry {
        std::size_t binding;
        std::size_t contract;
    };

    std::shared_ptr<DiContainer> _parent;
    std::vector<std::unique_ptr<DiBinding>> _bindings;
    std::unordered_map<std::type_index, std::vector<Entry>> _index;
    std::vector<std::shared_ptr<IInitializable>> _initializables;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::vector<std::shared_ptr<IDisposable>> _disposables;
    std::vector<std::function<void()>> _beforeRoots;
    std::vector<DiBinding*> _made;  // bindings whose object this container made and holds, in order of making
    bool _built = false;
    bool _initialized = false;
    bool _disposed = false;
};

}  // namespace Engine

#include "engine/di/ConcreteBinder.h"
#include "engine/di/ContractBinder.h"
#include "engine/di/FactoryBinder.h"

namespace Engine {

template <typename... Contracts>
ContractBinder<Contracts...> DiContainer::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    DiBinding& binding = AddBinding({std::type_index(typeid(Contracts))...});
    return ContractBinder<Contracts...>(binding);
}

template <typename T>
ConcreteBinder<T> DiContainer::BindInstance(std::shared_ptr<T> instance) {
    return Bind<T>().FromInstance(std::move(instance));
}

template <typename T>
ConcreteBinder<T> DiContainer::BindInstance(T& instance) {
    return Bind<T>().FromInstance(instance);
}

template <typename Key, typename Product>
FactoryBinder<Key, Product> DiContainer::BindFactory() {
    return FactoryBinder<Key, Product>(Bind<Factory<Key, Product>>().template To<Factory<Key, Product>>().AsSingle());
}

}  // namespace Engine
