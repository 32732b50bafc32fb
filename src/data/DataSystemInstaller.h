#pragma once

#include "engine/di/IInstaller.h"

namespace Core::Data {

// The save-file services: the store with its writer and codec, then the keys.
class DataSystemInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace Core::Data
