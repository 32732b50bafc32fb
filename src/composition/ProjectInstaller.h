#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// The project container: the services that live as long as the application, in their binding order.
class ProjectInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;

private:
    static void BindServices(Engine::DiContainer& container);
};

}  // namespace DI
