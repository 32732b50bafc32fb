#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"
#include "engine/tasks/CancellationToken.h"

namespace Engine {

class GameObject;

// A loaded scene: its root objects, its installers and its container (whose parent is the project container), and a
// cancellation token that is cancelled when the scene ends so no task resumes into it.
class Scene {
public:
    Scene(std::string name, std::shared_ptr<DiContainer> projectContainer);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    DiContainer& Container() const { return *_container; }
    CancellationToken Token() const { return _lifetime.Token(); }
    bool IsRunning() const { return _running; }
    bool IsEnded() const { return _ended; }

    GameObject& CreateObject(std::string name);
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    std::vector<GameObject*> GetRootGameObjects() const;
    // The first object of that name, roots first then depth-first; inactive ones included.
    GameObject* Find(std::string_view name) const;

    // Installers run in the order they were added, when the scene starts.
    template <typename T, typename... Args>
    T& AddInstaller(Args&&... args) {
        auto installer = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *installer;
        _installers.push_back(std::move(installer));
        return added;
    }

    // Binds the scene itself (services that make objects resolve it), runs the installers, injects the scene's
    // objects, creates the container's eager and role objects, wakes the objects, then runs Initialize.
    void Start();
    // Cancels the token, disposes the container, destroys the objects (OnDisable/OnDestroy) while every service
    // still lives, then releases the container's objects.
    void End();

private:
    friend class GameObject;
    friend class Transform;

    std::string _name;
    std::shared_ptr<DiContainer> _container;
    std::vector<std::unique_ptr<IInstaller>> _installers;
    std::vector<std::unique_ptr<GameObject>> _roots;
    CancellationTokenSource _lifetime;
    bool _running = false;
    bool _ended = false;
};

}  // namespace Engine
