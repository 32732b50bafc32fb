#pragma once

#include "engine/di/IInstaller.h"

namespace Core::Data {

// Binds the user-id store, made when the container is built.
class DataFormatInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;
};

}  // namespace Core::Data
