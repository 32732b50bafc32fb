#pragma once

namespace Engine {

// Role: Dispose runs once, in binding order, when its container ends (a scene container when its scene ends).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
