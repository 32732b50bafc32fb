#pragma once

#include <memory>

#include "engine/di/IDisposable.h"

namespace DI {

// Gives the container's disposable role to a service that has a Dispose of its own but not the role's interface.
template <typename T>
class DisposeWithContainer final : public Engine::IDisposable {
public:
    explicit DisposeWithContainer(std::shared_ptr<T> service) : _service(std::move(service)) {}
    void Dispose() override { _service->Dispose(); }

private:
    std::shared_ptr<T> _service;
};

}  // namespace DI
