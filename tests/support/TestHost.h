#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Ads {
class AdNetwork;
}

namespace Engine::Testing {

// A headless game for one test: a fresh temporary data folder (removed afterwards), a fixed frame time, a seeded
// random source, a captured log, and the engine's services started for it and stopped after it.
class TestHost {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr std::uint32_t RandomSeed = 12345;

    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    const std::filesystem::path& DataDir() const { return _dataDir; }
    HeadlessBackend& Backend() { return _backend; }
    FrameLoop& Loop() { return *_loop; }
    LogCapture& Log() { return _log; }
    // The project container: install into it before Boot, which builds it.
    DiContainer& ProjectContainer() { return *_project; }
    // The host's ad network: on the host's clock, every ad served after fixed delays, never a failure.
    Ads::AdNetwork& AdNetwork() { return *_adNetwork; }

    void RegisterScene(const std::string& name, SceneManager::SceneBuilder builder);
    // Builds the project container (once), requests the scene and steps the frame that loads it.
    void Boot(const std::string& sceneName);
    Scene& ActiveScene();

    void Step();
    // Runs after every frame a host steps: a test that reads files waits here for the work the frame left to
    // threads of its own (the save writer) to land.
    void AfterEachFrame(std::function<void()> settle) { _afterFrame = std::move(settle); }
    void StepFrames(int count);
    // Steps until the condition holds (checked before each frame); false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

private:
    EngineServices _engine;
    LogCapture _log;
    std::filesystem::path _dataDir;
    HeadlessBackend _backend;
    std::shared_ptr<DiContainer> _project;
    std::unique_ptr<FrameLoop> _loop;
    std::shared_ptr<Ads::AdNetwork> _adNetwork;
    double _adNetworkLagMs = 0;
    std::function<void()> _afterFrame;
};

}  // namespace Engine::Testing
