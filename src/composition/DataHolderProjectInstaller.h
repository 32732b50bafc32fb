#pragma once

#include "src/data/DataHolderInstaller.h"

namespace DI {

// The project-wide data holders, each made and loaded when the project container is built.
class DataHolderProjectInstaller final : public Core::Data::DataHolderInstaller<DataHolderProjectInstaller> {
protected:
    void BindAll(Engine::DiContainer& container) override;
};

}  // namespace DI
