#pragma once

#include <memory>
#include <utility>

#include "engine/di/ConcreteBinder.h"
#include "engine/di/Construct.h"
#include "engine/di/Factory.h"

namespace Engine {

// Says how a bound Factory<Key, Product> makes its products.
template <typename Key, typename Product>
class FactoryBinder {
public:
    using FactoryType = Factory<Key, Product>;

    explicit FactoryBinder(ConcreteBinder<FactoryType> binder) : _binder(binder) {}

    // A producer class implementing IFactory<Key, Product>, made once with its constructor parameters Deps.
    template <typename Producer, typename... Deps>
    FactoryBinder& FromFactory() {
        static_assert(std::is_base_of_v<IFactory<Key, Product>, Producer>);
        _binder.FromMethod([](DiContainer& container, BindArguments& arguments) {
            std::shared_ptr<Producer> producer = Engine::Construct<Producer, Deps...>(container, arguments);
            return std::make_shared<FactoryType>([producer](const Key& key) { return producer->Create(key); });
        });
        return *this;
    }

    // `make(DiContainer&, const Key&)`; the container is the one the factory is bound in, which outlives it.
    template <typename Make>
    FactoryBinder& FromMethod(Make make) {
        _binder.FromMethod([make = std::move(make)](DiContainer& container) {
            return std::make_shared<FactoryType>([make, &container](const Key& key) { return make(container, key); });
        });
        return *this;
    }

    template <typename... Args>
    FactoryBinder& WithArguments(Args&&... args) {
        _binder.WithArguments(std::forward<Args>(args)...);
        return *this;
    }

private:
    ConcreteBinder<FactoryType> _binder;
};

}  // namespace Engine
