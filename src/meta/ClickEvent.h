#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace Engine {
class Camera;
}

namespace Core {

// Tells of every press of the primary button, as a point of the world seen through the camera that was the main one
// when the scene started (its camera is awake only after the scene's services are made).
class ClickEvent final : public Engine::IInitializable, public Engine::ITickable {
public:
    void Initialize() override;
    void Tick() override;

    Engine::Event<Engine::Vector3> Click;

private:
    Engine::WeakRef<Engine::Camera> _camera;
};

}  // namespace Core
