#pragma once

namespace Engine {

// Role: Initialize runs once, in binding order, after its container is built.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Engine
