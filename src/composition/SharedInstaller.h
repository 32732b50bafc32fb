#pragma once

#include <memory>

#include "engine/di/IInstaller.h"

namespace DI {

// Lets a scene run an installer that is an asset shared with others (a view pool list), which the scene does not own.
class SharedInstaller final : public Engine::IInstaller {
public:
    explicit SharedInstaller(std::shared_ptr<Engine::IInstaller> installer) : _installer(std::move(installer)) {}
    void Install(Engine::DiContainer& container) override { _installer->Install(container); }

private:
    std::shared_ptr<Engine::IInstaller> _installer;
};

}  // namespace DI
