#pragma once

namespace Engine {

// Role: Tick runs every frame, in binding order, at the frame's container-tick phase.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Engine
