/*
 * Gives tests a headless game with a working window service, and window templates built in code
 * instead of read from files. A test passes a pool of templates to the host, which binds the pause
 * counter in the project, registers the scenes and boots "Ui"; the installer of that scene then
 * binds the service over the pool. Afterwards the service is resolved from the active scene and
 * the counter from the project.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/TimeManager.h"
#include "src/frame/WindowFactory.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/frame/WindowScenario.h"
#include "support/TestHost.h"

namespace Core::WindowSystem::Testing {

// The window service of one UI scene, bound as a scene installer would, over the project's pause counter.
class WindowInstaller final : public Engine::IInstaller {
public:
    explicit WindowInstaller(WindowScenario::WindowPool pool) : _pool(std::move(pool)) {}
    void Install(Engine::DiContainer& container) override {
        container.Bind<WindowInfrastructure>()
            .FromMethod([](Engine::DiContainer& c) {
                // The audio reference is empty, so the windows run without an audio system. The
                // pause counter comes from the project and thus outlives the scene.
                return std::make_shared<WindowInfrastructure>(Engine::WeakRef<Audio::AudioSystem>{},
                                                              *c.ResolveLongLived<TimeManager>());
            })
            .AsSingle()
            .NonLazy();
        // Must be bound for the scenario below, which resolves a window factory when it is made.
        container.BindFactory<WindowRequest, BaseWindow*>().FromFactory<WindowFactory, Engine::DiContainer&>();
        // The interface and the class lead to one shared instance, so both see the same open
        // windows. The pool is copied into the lambda because it runs later than Install.
        container.Bind<IWindowHandler, WindowScenario>()
            .To<WindowScenario>()
            .FromMethod([pool = _pool](Engine::DiContainer& c) {
                return std::make_shared<WindowScenario>(pool, *c.ResolveLongLived<WindowFactory::Factory>());
            })
            .AsSingle();
    }

private:
    WindowScenario::WindowPool _pool;
};

// A window template as the editor would save it: a canvas and the window on the root.
template <typename Window = BaseWindow>
std::shared_ptr<const Engine::Template> WindowTemplate(const char* name, WindowType type, bool pauseAtShow,
                                                       bool authoredOpen = false) {
    // The arguments are captured by value, as the builder may run after this function has
    // returned.
    return std::make_shared<Engine::Template>(name, [=](Engine::GameObject& root) {
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Window>().SetEditorFields(type, pauseAtShow);
        // Inactive unless asked otherwise, so that the window does not count as open before its
        // first show.
        root.SetActive(authoredOpen);
    });
}

// A headless game whose "Ui" scene has a window service over the given templates.
class WindowHost {
public:
    explicit WindowHost(const WindowScenario::WindowPool& pool) {
        host.ProjectContainer().Bind<TimeManager>().AsSingle();
        host.RegisterScene("Ui", [pool](Engine::Scene& scene) { scene.AddInstaller<WindowInstaller>(pool); });
        host.RegisterScene("Other", [](Engine::Scene&) {});
        host.Boot("Ui");
    }

    // Looks in the scene active at the moment of the call, so it finds the service only while "Ui"
    // is that scene.
    WindowScenario& Windows() { return *host.ActiveScene().Container().Resolve<WindowScenario>(); }
    TimeManager& Pauses() { return *host.ProjectContainer().Resolve<TimeManager>(); }

    Engine::Testing::TestHost host;
};

}  // namespace Core::WindowSystem::Testing
