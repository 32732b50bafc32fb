#pragma once

#include <memory>

#include "engine/di/IInitializable.h"

namespace DI {

// Gives the container's initialisable role to a service that has an Initialize of its own but not the role's
// interface; bound right after the service, so it runs at the service's place in the binding order.
template <typename T>
class InitializeOnBuild final : public Engine::IInitializable {
public:
    explicit InitializeOnBuild(std::shared_ptr<T> service) : _service(std::move(service)) {}
    void Initialize() override { _service->Initialize(); }

private:
    std::shared_ptr<T> _service;
};

}  // namespace DI
