// Start-up through the first scene to the first drawn menu frame, beside the same host's empty loop drawing one
// empty frame; and a frame of the menu at rest beside an empty frame.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <memory>
#include <string>

#include "engine/backend/sdl/Presentation.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/composition/ProjectContext.h"
#include "src/frame/Const.h"
#include "support/OfflineProbe.h"
#include "support/Screenshot.h"
#include "support/TestHost.h"

namespace {

constexpr Engine::Vector2Int ScreenSize{540, 960};

// A headless game as the program starts it, offline so that no probe leaves the machine.
class Game {
public:
    explicit Game(bool withGame) : _presentation(_host.Loop()), _withGame(withGame) {
        _host.Backend().SetScreenSize(ScreenSize);
        if (withGame) {
            // A returning player: the very first menu entry of an install would go into the first mission.
            Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1);
            Core::ProjectContext::Install(_host.ProjectContainer());
            Core::ProjectContext::RegisterScenes();
        } else {
            _host.RegisterScene(Core::ProjectContext::FirstScene(), [](Engine::Scene&) {});
            _host.RegisterScene(Core::Const::MenuScene, [](Engine::Scene&) {});
        }
    }

    // Boots the first scene and steps until the menu is the active scene, then draws that frame.
    void StartToFirstMenuFrame() {
        _host.Boot(Core::ProjectContext::FirstScene());
        // The empty loop has no start-up gate: it asks for its menu itself.
        if (!_withGame) Engine::SceneManager::Instance().LoadScene(Core::Const::MenuScene);
        while (_host.ActiveScene().name() != Core::Const::MenuScene) _host.Step();
        benchmark::DoNotOptimize(TestSupport::Screenshot::Capture(ScreenSize));
    }
    void Step() { _host.Step(); }

private:
    Engine::Testing::TestHost _host;
    TestSupport::OfflineProbe _offline{_host.DataDir()};
    Engine::Presentation _presentation;
    bool _withGame;
};

void StartUpToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) Game(true).StartToFirstMenuFrame();
}

void EmptyLoopFirstFrame(benchmark::State& state) {
    for (auto _ : state) Game(false).StartToFirstMenuFrame();
}

void MenuFrameAtRest(benchmark::State& state) {
    Game game(true);
    game.StartToFirstMenuFrame();
    for (int i = 0; i < 120; ++i) game.Step();  // the panels have settled and the first probe has failed
    for (auto _ : state) game.Step();
}

void EmptyFrame(benchmark::State& state) {
    Game game(false);
    game.StartToFirstMenuFrame();
    for (auto _ : state) game.Step();
}

BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyLoopFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(argc, argv,
                                {{"start-up to the first drawn menu frame / the empty loop's first drawn frame",
                                  "StartUpToFirstMenuFrame", "EmptyLoopFirstFrame"},
                                 {"menu frame at rest / empty frame", "MenuFrameAtRest", "EmptyFrame"}});
}
