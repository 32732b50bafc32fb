#pragma once

#include "engine/di/IInstaller.h"

namespace Modules::Ads::DI {

// The ads facade and its five format controllers, for the project container.
class AdsInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override { InstallBindings(container); }
    static void InstallBindings(Engine::DiContainer& container);
};

}  // namespace Modules::Ads::DI
