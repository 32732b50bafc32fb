/*
 * Fills in one container binding: which type implements the contracts, how to cast to each of them
 * and, where possible, a default creator. Naming an implementation hands over to ConcreteBinder,
 * which writes into the same binding. With a single contract the settings can be called here
 * directly, which first binds that contract to itself.
 */
#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/di/ConcreteBinder.h"
#include "engine/di/DiBinding.h"

namespace Engine {

// The result of Bind<Contracts...>(): To<Impl>() names the implementation. With one concrete contract the settings
// may follow directly (Bind<Foo>().AsSingle() binds Foo to itself).
template <typename... Contracts>
class ContractBinder {
public:
    explicit ContractBinder(DiBinding& binding) : _binding(&binding) {
        // Stores only a fallback, which the container runs when it needs the object and no
        // implementation was named. It captures nothing, so it can outlive this binder.
        if constexpr (sizeof...(Contracts) == 1 && !std::is_abstract_v<First>)
            _binding->toSelf = [](DiBinding& b) { ContractBinder(b).template To<First>(); };
    }

    template <typename Impl>
    ConcreteBinder<Impl> To() {
        static_assert((std::is_base_of_v<Contracts, Impl> && ...),
                      "the implementation must derive from every contract");
        _binding->implementation = typeid(Impl);
        // Kept in the order of the contracts, because the container picks a cast by the contract's
        // index.
        _binding->casts = {&DiCastTo<Impl, Contracts>...};
        // Drops a creator left by an earlier To; it would build the wrong type.
        _binding->create = nullptr;
        if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>)
            _binding->create = [](DiContainer&, BindArguments&) {
                return std::static_pointer_cast<void>(std::make_shared<Impl>());
            };
        return ConcreteBinder<Impl>(*_binding);
    }

    template <typename Impl>
    ConcreteBinder<Impl> FromInstance(std::shared_ptr<Impl> instance) {
        return To<Impl>().FromInstance(std::move(instance));
    }
    template <typename Impl>
    ConcreteBinder<Impl> FromInstance(Impl& instance) {
        return To<Impl>().FromInstance(instance);
    }

    auto AsSingle() { return Self().AsSingle(); }
    auto AsTransient() { return Self().AsTransient(); }
    auto NonLazy() { return Self().NonLazy(); }
    auto Lazy() { return Self().Lazy(); }
    template <typename... Args>
    auto WithArguments(Args&&... args) {
        return Self().WithArguments(std::forward<Args>(args)...);
    }
    template <typename Make>
    auto FromMethod(Make make) {
        return Self().FromMethod(std::move(make));
    }
    template <typename... Deps>
    auto Construct() {
        return Self().template Construct<Deps...>();
    }

private:
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

    // Calls To only while no implementation is set, since another To would discard a creator
    // chosen earlier.
    ConcreteBinder<First> Self() {
        static_assert(sizeof...(Contracts) == 1, "with several contracts, name the implementation with To<Impl>()");
        if (!_binding->implementation) return To<First>();
        return ConcreteBinder<First>(*_binding);
    }

    DiBinding* _binding;
};

}  // namespace Engine
