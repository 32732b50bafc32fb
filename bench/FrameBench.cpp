// One engine frame with 1,000 idle components and 1,000 pending waits, against the same frame with nothing in it.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Tasks.h"

namespace {

using namespace Engine;

constexpr int Load = 1000;
constexpr float FrameSeconds = 1.0f / 60.0f;

class Idle : public Component {
protected:
    // The empty body leaves only the engine's own cost of updating a component in the measurement.
    void Update() override {}
};

// The load stays constant only while this delay has not run out; once waits end, later frames
// carry fewer of them.
Task<void> WaitLong(CancellationToken token) {
    co_await Delay(100'000'000, DelayType::Game, token);
}

// A loop over a freshly loaded scene; everything goes again when it ends.
class FrameRun {
public:
    // The builder must be registered before its scene is loaded by name. One frame runs here so
    // that first-frame work stays out of the timed loop.
    explicit FrameRun(SceneManager::SceneBuilder builder) : _loop(_backend) {
        SceneManager::Instance().RegisterScene("Bench", std::move(builder));
        SceneManager::Instance().LoadScene("Bench");
        _loop.RunFrame(FrameSeconds);
    }

    void Frame() { _loop.RunFrame(FrameSeconds); }

private:
    // Declaration order matters: the services are built first and destroyed last, and the loop is
    // constructed from the backend, which must precede it.
    EngineServices _engine;
    HeadlessBackend _backend;
    FrameLoop _loop;
};

void EmptyFrame(benchmark::State& state) {
    FrameRun bench([](Scene&) {});
    for (auto _ : state) bench.Frame();
}

void LoadedFrame(benchmark::State& state) {
    FrameRun bench([](Scene& scene) {
        GameObject& holder = scene.CreateObject("Idle");
        // Each component gets its own child, so the loaded scene also carries 1,001 more objects
        // than the empty one.
        for (int i = 0; i < Load; ++i) holder.CreateChild("Unit").AddComponent<Idle>();
        // Nothing awaits these tasks; the scene's token is their means of cancellation.
        for (int i = 0; i < Load; ++i) WaitLong(scene.Token()).Forget();
    });
    for (auto _ : state) bench.Frame();
}

BENCHMARK(EmptyFrame);
BENCHMARK(LoadedFrame);

}  // namespace

int main(int argc, char** argv) {
    const std::string label = "loaded frame (" + std::to_string(Load) + " idle components, " + std::to_string(Load) +
                              " pending waits) / empty frame";
    // Both names must match the registered benchmarks, loaded frame first, as the label reads.
    return Bench::RunWithRatios(argc, argv, {{label, "LoadedFrame", "EmptyFrame"}});
}
