// A frame of the mission scene at rest (a steps limit only) and one while a time limit counts down, each beside an
// empty frame of the same host, with every changed frame drawn as the window would draw it; "drawn/frame" tells
// how many of the frames changed the picture.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <memory>

#include "engine/backend/sdl/Presentation.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/board/GameLoader.h"
#include "src/composition/ProjectContext.h"
#include "src/frame/Const.h"
#include "src/modes/GameMissionSetting.h"
#include "support/OfflineProbe.h"
#include "support/TestHost.h"

namespace {

constexpr Engine::Vector2Int ScreenSize{540, 960};

using namespace Core::Game;
using namespace Core::Game::Mission;

std::shared_ptr<GameMissionSetting> Mission(LimitationType limit, int target) {
    auto setting = std::make_shared<GameMissionSetting>();
    setting->GameConfig.GameType = GameType::Mission;
    setting->GameConfig.Width = 5;
    setting->GameConfig.Height = 5;
    setting->GameConfig.UnitMaxScore = 1 << 20;
    setting->GameConfig.MultipleCoefficient = 2;
    for (int i = 0; i < 8; ++i) {
        GameUnitData unit;
        unit.Score = 2 << i;
        unit.X = i % 5;
        unit.Y = i / 5;
        setting->GameConfig.CustomSpawn.push_back(unit);
    }
    setting->Guid = "bench-mission";
    setting->Tasks = {{TaskType::Build, 1024, 1}, {TaskType::Score, 100000, 1}};
    setting->LimitationsData = {{limit, target}};
    return setting;
}

// The game on the headless host, past the menu and into a mission, drawing every frame as the window would.
class Game {
public:
    explicit Game(std::shared_ptr<const GameMissionSetting> mission) : _presentation(_host.Loop()) {
        _host.Backend().SetScreenSize(ScreenSize);
        Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1);
        Core::ProjectContext::Install(_host.ProjectContainer());
        Core::ProjectContext::RegisterScenes();
        _host.Boot(Core::ProjectContext::FirstScene());
        while (_host.ActiveScene().name() != Core::Const::MenuScene) _host.Step();
        _host.Step();
        _host.ActiveScene().Container().Resolve<GameLoader>()->LoadMissionGame(std::move(mission));
        for (int i = 0; i < 600; ++i) _host.Step();  // the entrance has closed and the board has settled
        _host.Backend().SetDrawing(true);
    }
    void Step() { _host.Step(); }
    long Drawn() { return _host.Backend().DrawnFrames(); }

private:
    Engine::Testing::TestHost _host;
    TestSupport::OfflineProbe _offline{_host.DataDir()};
    Engine::Presentation _presentation;
};

void Run(benchmark::State& state, Game& game) {
    const long drawnBefore = game.Drawn();
    for (auto _ : state) game.Step();
    state.counters["drawn/frame"] = static_cast<double>(game.Drawn() - drawnBefore) / state.iterations();
}

void MissionFrameAtRest(benchmark::State& state) {
    Game game(Mission(LimitationType::Steps, 30));
    Run(state, game);
}

void MissionFrameCountingDown(benchmark::State& state) {
    Game game(Mission(LimitationType::Time, 3000));  // long enough for the whole run; its text changes each second
    Run(state, game);
}

// The same host with nothing in its scene.
void EmptyFrame(benchmark::State& state) {
    Engine::Testing::TestHost host;
    Engine::Presentation presentation(host.Loop());
    host.Backend().SetScreenSize(ScreenSize);
    host.RegisterScene("Empty", [](Engine::Scene&) {});
    host.Boot("Empty");
    host.Backend().SetDrawing(true);
    for (auto _ : state) host.Step();
}

BENCHMARK(MissionFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(MissionFrameCountingDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"mission frame at rest / empty frame", "MissionFrameAtRest", "EmptyFrame"},
         {"mission frame counting down / empty frame", "MissionFrameCountingDown", "EmptyFrame"}});
}
