#pragma once

namespace Engine {

class DiContainer;

// Lists bindings into a container; one per scene role or asset. An installer may install others.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(DiContainer& container) = 0;
};

}  // namespace Engine
