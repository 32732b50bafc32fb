// The frame that opens a window from the menu, as a player's tap opens it, against a frame of the menu at rest, both
// on the headless host at 1080x1920 drawing every changed frame as the window would. Each opening is the first one
// of a freshly started game, so nothing the window needs was made before the tap. The figure is the longest of the
// tap's frame and the few after it (the window made, laid out, its pictures and texts drawn the first time); "not
// drawn" leaves the drawing out, to tell the window's making from its first drawing.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "scenes/GameRoad.h"

namespace {

using Clock = std::chrono::steady_clock;
using Scenes::Testing::GameRoad;

struct Opening {
    const char* name;
    const char* button;
};
const Opening Openings[] = {{"Settings", "UpPanel/SettingButton"},
                            {"Shop", "BottomPanel/ShopButton"},
                            {"Collections", "BottomPanel/CollectionButton"},
                            {"MissionsList", "CentralPanel/MissionsButton"}};

double Timed(const std::function<void()>& frame) {
    const auto start = Clock::now();
    frame();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void OpeningFrame(benchmark::State& state) {
    const Opening& opening = Openings[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        GameRoad road;
        road.host.Backend().SetDrawing(true);
        road.StartToMenu();
        road.host.StepFrames(120);  // the menu's entrance is over
        const Engine::Vector2 point = TestSupport::TouchInjector::ScreenPointOf(road.Element(opening.button));
        road.finger->Down(point);
        road.finger->Frame();
        road.host.Backend().SetDrawing(state.range(1) != 0);
        state.ResumeTiming();
        road.finger->Up(point);
        double longest = Timed([&road] { road.finger->Frame(); });
        for (int i = 0; i < 4; ++i) longest = std::max(longest, Timed([&road] { road.host.Step(); }));
        state.SetIterationTime(longest);
    }
}

void MenuFrameAtRest(benchmark::State& state) {
    GameRoad road;
    road.host.Backend().SetDrawing(true);
    road.StartToMenu();
    road.host.StepFrames(120);
    for (auto _ : state) state.SetIterationTime(Timed([&road] { road.host.Step(); }));
}

// A frame that draws the menu again whole, for scale: what any frame that changes something costs.
void MenuFrameRedrawn(benchmark::State& state) {
    GameRoad road;
    road.host.Backend().SetDrawing(true);
    road.StartToMenu();
    road.host.StepFrames(120);
    for (auto _ : state) {
        road.host.Backend().SetDrawing(false);
        road.host.Backend().SetDrawing(true);
        state.SetIterationTime(Timed([&road] { road.host.Step(); }));
    }
}

BENCHMARK(OpeningFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->ArgNames({"window", "draw"})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrameAtRest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrameRedrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bench::Ratio> ratios;
    for (int i = 0; i < 4; ++i) {
        for (const char* draw : {"1", "0"}) {
            const std::string run =
                "OpeningFrame/window:" + std::to_string(i) + "/draw:" + draw + "/iterations:8/manual_time";
            ratios.push_back({std::string("opening frame of ") + Openings[i].name + (*draw == '1' ? "" : " not drawn") +
                                  " / menu frame redrawn",
                              run, "MenuFrameRedrawn/manual_time"});
        }
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
