#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class Scene;
class DiContainer;

// Scenes by name. A scene builder makes the scene's objects and adds its installers. Loading is single mode and
// deferred: LoadScene only records the request, and the frame applies it at its scene-change point (the start of the
// next frame): the old scene ends (token cancelled, container disposed, objects destroyed), then the new one is built.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static SceneManager& Instance();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Fails at once, naming the scene, when no scene of that name is registered. The latest request of a frame wins.
    void LoadScene(const std::string& name);
    bool HasPendingLoad() const { return _pending.has_value(); }
    // The frame's scene-change point. A scene that fails while it is built is logged and taken down again; the scene
    // that ran before it is built anew in its place, and when that fails too (or a second load in a row fails) the
    // application is asked to quit: never a half-built scene left standing.
    void ApplyPendingLoad();

    Scene* GetActiveScene() const { return _active.get(); }
    Event<Scene&> SceneLoaded;

    // The project container, parent of every scene container; it lives until the application ends.
    void SetProjectContainer(std::shared_ptr<DiContainer> container);
    const std::shared_ptr<DiContainer>& ProjectContainer() const { return _project; }

    // Ends the active scene now (the application is closing).
    void UnloadActiveScene();
    // Back to a fresh process (test hosts): the scene ends, registrations, requests and the project container go.
    void Reset();

private:
    // True when the scene stands and runs; otherwise it is logged and no scene is active.
    bool TryBuild(const std::string& name);

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::optional<std::string> _lastLoaded;  // the last scene that was built without failing
    int _failedLoads = 0;                    // loads in a row that failed
    std::optional<std::string> _pending;
    std::unique_ptr<Scene> _active;
    std::shared_ptr<DiContainer> _project;
};

}  // namespace Engine
