#pragma once

#include "engine/di/Factory.h"
#include "src/frame/IWindowHandler.h"

namespace Engine {
class DiContainer;
class Template;
}  // namespace Engine

namespace Core::WindowSystem {

class BaseWindow;

// Makes windows from their templates through the scene container, so a new window gets its services.
class WindowFactory final : public Engine::IFactory<struct WindowRequest, BaseWindow*> {
public:
    using Factory = Engine::Factory<WindowRequest, BaseWindow*>;

    explicit WindowFactory(Engine::DiContainer& container) : _container(container) {}

    // A new root object of the scene; the open data is the window's to read when it is shown, not here.
    BaseWindow* Create(const WindowRequest& request) override;

private:
    Engine::DiContainer& _container;
};

struct WindowRequest {
    const Engine::Template* windowTemplate = nullptr;
    OpenData openData;
};

}  // namespace Core::WindowSystem
