#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Core {

// Hands a scene object's components their services when the scene injects it, for components whose inject method
// takes its services directly (as an editor's injection would call it).
class InjectHook final : public Engine::Component {
public:
    using Injection = std::function<void(Engine::DiContainer&)>;

    explicit InjectHook(Injection injection) : _injection(std::move(injection)) {}
    void Inject(Engine::DiContainer& container) override;

private:
    Injection _injection;
};

}  // namespace Core
