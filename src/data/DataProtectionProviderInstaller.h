#pragma once

#include "engine/di/IInstaller.h"

namespace Core::Data {

// Binds IDataProtectionProvider to one DataProtectionProvider, made on first use from this device's id.
class DataProtectionProviderInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace Core::Data
