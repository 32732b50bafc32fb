#pragma once

#include <memory>

#include "engine/di/Factory.h"
#include "src/modes/IMissionGame.h"
#include "src/modes/TaskType.h"

namespace Engine {
class DiContainer;
}

namespace Core::Game::Mission {

// Makes a run's goals: a new task of the type's class per call, its dependencies from the scene container.
class MissionGameFactory final : public Engine::IFactory<TaskType, std::unique_ptr<Interfaces::IMissionGame>> {
public:
    using Factory = Engine::Factory<TaskType, std::unique_ptr<Interfaces::IMissionGame>>;

    explicit MissionGameFactory(Engine::DiContainer& container) : _container(container) {}

    // Throws "Not found mission!" for a type without a task class, None included.
    std::unique_ptr<Interfaces::IMissionGame> Create(const TaskType& type) override;

private:
    Engine::DiContainer& _container;
};

}  // namespace Core::Game::Mission
