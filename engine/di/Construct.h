#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/BindArguments.h"
#include "engine/di/DiError.h"

namespace Engine {

class DiContainer;

// How one constructor parameter is supplied: from the binding's arguments when one of that type was given, else from
// the container. A value type must come from the arguments.
template <typename D>
struct DiParameter {
    static D Get(DiContainer& container, BindArguments& arguments);
};

template <>
struct DiParameter<DiContainer&> {
    static DiContainer& Get(DiContainer& container, BindArguments&) { return container; }
};

template <typename X>
struct DiParameter<X&> {
    static X& Get(DiContainer& container, BindArguments& arguments);
};

template <typename X>
struct DiParameter<std::shared_ptr<X>> {
    static std::shared_ptr<X> Get(DiContainer& container, BindArguments& arguments);
};

template <typename X>
struct DiParameter<std::vector<std::shared_ptr<X>>> {
    static std::vector<std::shared_ptr<X>> Get(DiContainer& container, BindArguments& arguments);
};

// Constructor injection written out: make_shared<T>(each of Deps resolved). Deps are the constructor's parameter
// types: `Service&` (a single service or an argument), `std::shared_ptr<Service>`, `std::vector<std::shared_ptr<S>>`
// (every S bound), `DiContainer&`, or a value type given with WithArguments.
template <typename T, typename... Deps>
std::shared_ptr<T> Construct(DiContainer& container, BindArguments& arguments) {
    return std::make_shared<T>(DiParameter<Deps>::Get(container, arguments)...);
}

}  // namespace Engine

#include "engine/di/DiContainer.h"

namespace Engine {

template <typename D>
D DiParameter<D>::Get(DiContainer&, BindArguments& arguments) {
    if (auto* value = arguments.Find<D>()) return *value;
    throw DiError("no argument of type " + DiContainer::TypeName(typeid(D)) + " was given to the binding");
}

template <typename X>
X& DiParameter<X&>::Get(DiContainer& container, BindArguments& arguments) {
    if (auto* value = arguments.Find<X>()) return *value;
    if (auto* wrapped = arguments.Find<std::reference_wrapper<X>>()) return wrapped->get();
    return *container.ResolveLongLived<std::remove_cv_t<X>>();
}

template <typename X>
std::shared_ptr<X> DiParameter<std::shared_ptr<X>>::Get(DiContainer& container, BindArguments& arguments) {
    if (auto* value = arguments.Find<std::shared_ptr<X>>()) return *value;
    return container.Resolve<X>();
}

template <typename X>
std::vector<std::shared_ptr<X>> DiParameter<std::vector<std::shared_ptr<X>>>::Get(DiContainer& container,
                                                                                  BindArguments& arguments) {
    if (auto* value = arguments.Find<std::vector<std::shared_ptr<X>>>()) return *value;
    return container.ResolveAll<X>();
}

}  // namespace Engine
