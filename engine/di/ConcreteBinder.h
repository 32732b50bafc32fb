#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Construct.h"
#include "engine/di/DiBinding.h"

namespace Engine {

// The settings of a binding once its implementation is known. Lifetime is transient until AsSingle; creation is lazy
// until NonLazy (objects with a role are created at Build either way).
template <typename Impl>
class ConcreteBinder {
public:
    explicit ConcreteBinder(DiBinding& binding) : _binding(&binding) {}

    ConcreteBinder& AsSingle() {
        _binding->single = true;
        return *this;
    }
    ConcreteBinder& AsTransient() {
        _binding->single = false;
        return *this;
    }
    ConcreteBinder& NonLazy() {
        _binding->eager = true;
        return *this;
    }
    ConcreteBinder& Lazy() {
        _binding->eager = false;
        return *this;
    }
    template <typename... Args>
    ConcreteBinder& WithArguments(Args&&... args) {
        (_binding->arguments.Add(std::forward<Args>(args)), ...);
        return *this;
    }
    // `make(DiContainer&)` or `make(DiContainer&, BindArguments&)` returning a shared_ptr to Impl (or a subclass).
    template <typename Make>
    ConcreteBinder& FromMethod(Make make) {
        _binding->create = [make = std::move(make)](DiContainer& container, BindArguments& arguments) {
            std::shared_ptr<Impl> made;
            if constexpr (std::is_invocable_v<Make&, DiContainer&, BindArguments&>)
                made = make(container, arguments);
            else
                made = make(container);
            return std::static_pointer_cast<void>(made);
        };
        return *this;
    }
    // Constructor injection: the constructor takes Deps, resolved as Construct does.
    template <typename... Deps>
    ConcreteBinder& Construct() {
        return FromMethod(&Engine::Construct<Impl, Deps...>);
    }
    ConcreteBinder& FromInstance(std::shared_ptr<Impl> instance) {
        _binding->instance = std::static_pointer_cast<void>(std::move(instance));
        _binding->single = true;
        return *this;
    }
    // Refers to an object owned elsewhere (a scene component, an editor asset).
    ConcreteBinder& FromInstance(Impl& instance) {
        return FromInstance(std::shared_ptr<Impl>(std::shared_ptr<Impl>(), &instance));
    }

private:
    DiBinding* _binding;
};

}  // namespace Engine
