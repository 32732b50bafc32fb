#pragma once

#include <memory>

#include "engine/di/Factory.h"
#include "src/modes/IMissionLimitation.h"
#include "src/modes/LimitationType.h"

namespace Engine {
class DiContainer;
}

namespace Core::Game::Mission {

// Makes a run's limits: a new limitation of the type's class per call, its dependencies from the scene container.
class LimitationMissionFactory final
    : public Engine::IFactory<LimitationType, std::unique_ptr<Interfaces::IMissionLimitation>> {
public:
    using Factory = Engine::Factory<LimitationType, std::unique_ptr<Interfaces::IMissionLimitation>>;

    explicit LimitationMissionFactory(Engine::DiContainer& container) : _container(container) {}

    // Throws "Not found mission!" for a type without a limitation class, None included.
    std::unique_ptr<Interfaces::IMissionLimitation> Create(const LimitationType& type) override;

private:
    Engine::DiContainer& _container;
};

}  // namespace Core::Game::Mission
