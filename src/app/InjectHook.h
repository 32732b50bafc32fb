#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace Core {

// Hands a scene object's components their services when the scene injects it, for components whose inject method
// takes its services directly (as an editor's injection would call it).
//
// The scene's container lets go of its services before the scene's objects are destroyed, while some components
// still refer to theirs until their own end; the injection therefore returns what those components refer to, and the
// hook keeps it until the hook goes. Add the hook after the components it serves: an object's components go in the
// order they were added.
class InjectHook final : public Engine::Component {
public:
    using Injection = std::function<std::shared_ptr<void>(Engine::DiContainer&)>;

    explicit InjectHook(Injection injection) : _injection(std::move(injection)) {}
    void Inject(Engine::DiContainer& container) override;

private:
    Injection _injection;
    std::shared_ptr<void> _keptServices;
};

}  // namespace Core
