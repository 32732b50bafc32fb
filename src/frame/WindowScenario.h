#pragma once

#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/tasks/Task.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/WindowFactory.h"

namespace Engine {
class Template;
}

namespace Core::WindowSystem {

// The window service of one scene with a user interface. A window is made at most once per scene and type; later
// shows re-show the same object with the new open data, whether it is hidden or still open. What a window needs
// before it can be shown (its objects' pictures) is prepared in the scene's first quiet moments, so the frame that
// opens it makes only its objects.
class WindowScenario : public IWindowHandler, public Engine::Liveness {
public:
    using WindowPool = std::vector<std::shared_ptr<const Engine::Template>>;

    WindowScenario(WindowPool poolWindows, WindowFactory::Factory& windowFactory);
    WindowScenario(const WindowScenario&) = delete;
    WindowScenario& operator=(const WindowScenario&) = delete;

    // A type with neither a made window nor a template is logged as "Not found window in pool!"; the caller goes on.
    void ShowWindow(WindowType windowType, const OpenData& openData) override;
    BaseWindow* GetWindowBase(WindowType type) const override;

    // The windows made so far, in the order they were made (hidden ones included).
    std::vector<BaseWindow*> OpenedWindows() const;

    // Builds each window template's prototype, which loads its pictures and never enters the scene: one template a
    // frame, after the scene's first second. A template that cannot be built is left for its show to report.
    static Engine::Task<> PrepareWindows(Engine::WeakRef<WindowScenario> self);

private:
    bool CheckWindowInCache(WindowType windowType, const OpenData& openData);
    BaseWindow* CreateWindow(WindowType windowType, const OpenData& openData);
    static WindowType TypeOf(const Engine::Template& windowTemplate);

    WindowPool _poolWindows;
    WindowFactory::Factory& _windowFactory;
    std::vector<Engine::WeakRef<BaseWindow>> _openedWindows;
};

}  // namespace Core::WindowSystem
