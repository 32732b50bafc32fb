#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/di/BindArguments.h"

namespace Engine {

class DiContainer;

// One binding as the container keeps it. The object is held type-erased as a pointer to the implementation; each
// contract has a cast from that pointer to the contract's subobject.
struct DiBinding {
    using Erased = std::shared_ptr<void>;
    using Cast = Erased (*)(const Erased&);

    std::vector<std::type_index> contracts;
    std::vector<Cast> casts;  // one per contract, set when the implementation is known
    std::optional<std::type_index> implementation;
    std::function<Erased(DiContainer&, BindArguments&)> create;
    std::function<void(DiBinding&)> toSelf;  // Bind<T>() with nothing more binds T to itself
    BindArguments arguments;
    bool single = false;
    bool eager = false;
    bool creating = false;
    Erased instance;  // the single or fixed instance
    Erased roleHold;  // a non-single object made for its roles
};

template <typename Impl, typename Contract>
std::shared_ptr<void> DiCastTo(const std::shared_ptr<void>& implementation) {
    return std::static_pointer_cast<Contract>(std::static_pointer_cast<Impl>(implementation));
}

}  // namespace Engine
