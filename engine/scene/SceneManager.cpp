/*
 * Holds the registered scene builders and the one active scene, and swaps that scene at a single
 * point per request. LoadScene leaves a name in _pending; ApplyPendingLoad takes it, ends the old
 * scene and lets TryBuild construct and start the next. Failures are counted across calls in
 * _failedLoads, which decides between returning to the previous scene and quitting.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

namespace Engine {

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return _builders.contains(name);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("scene '" + name + "' cannot be loaded: no scene of that name");
    _pending = name;
}

// Say A ran and B fails: the count becomes 1 and A is rebuilt, but the count stays 1. If the next
// load fails too, it reaches 2 and the game quits; a load that succeeds sets it back to 0. It also
// quits when no scene was loaded before, or when the failing scene is itself the last one loaded.
void SceneManager::ApplyPendingLoad() {
    if (!_pending) return;
    const std::string name = std::move(*_pending);
    // Cleared before building, so a LoadScene made by the new scene or a SceneLoaded handler is
    // kept for the next call.
    _pending.reset();

    UnloadActiveScene();
    if (!_project) _project = std::make_shared<DiContainer>();
    if (TryBuild(name)) {
        _failedLoads = 0;
        _lastLoaded = name;
        SceneLoaded.Raise(*_active);
        return;
    }
    // One way back, not a loop: the scene before may ask for the failing one again.
    if (++_failedLoads < 2 && _lastLoaded && *_lastLoaded != name && TryBuild(*_lastLoaded)) {
        Log::Error("went back to scene '" + *_lastLoaded + "'");
        SceneLoaded.Raise(*_active);
        return;
    }
    Log::Error("No scene could be loaded after scene '" + name + "' failed: the game quits");
    Application::Quit();
}

bool SceneManager::TryBuild(const std::string& name) {
    _active = std::make_unique<Scene>(name, _project);
    // Active while it is built, so objects its services create land in it.
    try {
        _builders.at(name)(*_active);
        _active->Start();
        return true;
    } catch (const std::exception& e) {
        Log::Error("scene '" + name + "' failed to load: " + e.what());
    } catch (...) {
        Log::Error("scene '" + name + "' failed to load");
    }
    // The failed scene may be half started, so End can throw as well. That is logged, and the
    // scene is still dropped.
    try {
        _active->End();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    _active.reset();
    return false;
}

// Affects only scenes built afterwards, as the container is handed over when a Scene is
// constructed.
void SceneManager::SetProjectContainer(std::shared_ptr<DiContainer> container) {
    _project = std::move(container);
}

void SceneManager::UnloadActiveScene() {
    if (!_active) return;
    // Called while _active still points to the scene, so teardown hooks can still get it from
    // GetActiveScene.
    _active->End();
    _active.reset();
}

void SceneManager::Reset() {
    UnloadActiveScene();
    _builders.clear();
    _pending.reset();
    // Comes after the scene has ended, since its objects and services may still use project
    // services.
    if (_project) _project->ReleaseObjects();
    _project.reset();
    SceneLoaded.Clear();
}

}  // namespace Engine
