/*
 * Instantiates a window template through the container and hands back the window component found
 * on its root.
 */
#include "src/frame/WindowFactory.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/BaseWindow.h"

namespace Core::WindowSystem {

BaseWindow* WindowFactory::Create(const WindowRequest& request) {
    if (!request.windowTemplate) throw std::invalid_argument("WindowFactory::Create needs a window template");
    Engine::GameObject& object = Engine::Instantiate(*request.windowTemplate, nullptr, _container);
    auto* window = object.GetComponent<BaseWindow>();
    if (!window) {
        // The object has been instantiated by now, so it is destroyed before the throw; otherwise
        // a windowless object would be left behind.
        Engine::Destroy(&object);
        throw std::logic_error("The template " + request.windowTemplate->name() + " has no window on its root");
    }
    return window;
}

}  // namespace Core::WindowSystem
