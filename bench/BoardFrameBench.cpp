// One headless engine frame while a full 6 x 6 board slides and merges, against the same frame with the board at
// rest; both with the frame drawn through SDL's software renderer (as a headless run draws) and without.
#include <benchmark/benchmark.h>

#include "bench/BoardScene.h"
#include "bench/RatioReporter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/BuildConfig.h"
#include "engine/scene/FrameLoop.h"

namespace {

using namespace Core::Game;
using Clock = std::chrono::steady_clock;

constexpr int Side = 6;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr Engine::Vector2Int ScreenSize{540, 960};

// Every row full with pairs: a swipe to the right slides every unit but the front one of each row and merges three
// pairs a row.
const std::vector<std::string> FullBoard(Side, "2 2 4 4 8 8");

// The test board with its ground under the engine's own frame loop, on the headless backend.
class BoardFrameRun {
public:
    explicit BoardFrameRun(bool draw) : _loop(_backend) {
        _backend.SetDrawing(draw);
        Refill();
    }
    BoardFrameRun(const BoardFrameRun&) = delete;
    BoardFrameRun& operator=(const BoardFrameRun&) = delete;

    // Seconds the frame took.
    double Frame() {
        const auto start = Clock::now();
        _loop.RunFrame(FrameSeconds);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // A full board again, with the leaving views of the last round and their effects gone.
    void Refill() {
        for (const auto& [cell, unit] : _board.map->Units().ToList()) _board.map->Remove(cell, true);
        for (int i = 0; i < 90; ++i) Frame();
        _board.Place(FullBoard);
        for (int i = 0; i < 30; ++i) Frame();
    }

    void Swipe() {
        bool anyShift = false, anyMerge = false;
        _board.map->ShiftUnits(GameSwipeDirection::Right, anyShift, anyMerge);
    }

    bool Sliding() const { return !_board.views.IsReady(); }

private:
    ::Bench::BoardScene _scene{Side, ScreenSize};
    Testing::Board& _board = _scene.Board();
    Engine::HeadlessBackend _backend{ScreenSize};
    Engine::FrameLoop _loop;
};

// Only frames with units on their way are timed; refilling the board between swipes is not.
void SlidingFrame(benchmark::State& state) {
    BoardFrameRun bench(state.range(0) != 0);
    bench.Swipe();
    int swipes = 1;
    for (auto _ : state) {
        state.SetIterationTime(bench.Frame());
        if (!bench.Sliding()) {
            bench.Refill();
            bench.Swipe();
            ++swipes;
        }
    }
    // How long a swipe's slide lasts, so a change in the slides' length is not taken for one in the frame's cost.
    state.counters["frames/swipe"] = static_cast<double>(state.iterations()) / swipes;
}

void RestingFrame(benchmark::State& state) {
    BoardFrameRun bench(state.range(0) != 0);
    for (auto _ : state) state.SetIterationTime(bench.Frame());
}

BENCHMARK(SlidingFrame)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(RestingFrame)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists(std::filesystem::path(Engine::BuildConfig::BinaryDir) / "assets" / "manifest.json"))
        std::printf("generated art not built: units are drawn without pictures\n");
    std::vector<Bench::Ratio> ratios;
    for (const char* draw : {"0", "1"}) {
        ratios.push_back({"frame with a full " + std::to_string(Side) + " x " + std::to_string(Side) +
                              " board sliding / at rest (" + (*draw == '1' ? "drawn" : "not drawn") + ")",
                          std::string("SlidingFrame/draw:") + draw + "/manual_time",
                          std::string("RestingFrame/draw:") + draw + "/manual_time"});
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
