#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/Random.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/board/GameUnitMap.h"
#include "tests/src/board/BoardFixture.h"
#include "tests/src/board/TurnFixture.h"

// The board's shift and a whole turn, with real unit views on a headless scene, beside the plainest slide of the
// same boards: a flat array, one line at a time.
namespace {

using namespace Core::Game;
using Clock = std::chrono::steady_clock;

// A two-thirds full board with pairs to merge, the same for both sides.
std::vector<int> Layout(int side) {
    std::vector<int> cells(static_cast<std::size_t>(side * side), 0);
    for (int i = 0; i < side * side; ++i)
        if (i % 3 != 2) cells[static_cast<std::size_t>(i)] = 2 << ((i / 2) % 4);
    return cells;
}

void PlainSlideRight(std::vector<int>& cells, int side) {
    for (int y = 0; y < side; ++y) {
        int* row = &cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(side)];
        int write = side - 1;
        int last = 0;
        for (int x = side - 1; x >= 0; --x) {
            if (row[x] == 0) continue;
            const int value = row[x];
            row[x] = 0;
            if (last != 0 && last == value && row[write + 1] == value) {
                row[write + 1] = value * 2;
                last = 0;
            } else {
                row[write--] = value;
                last = value;
            }
        }
    }
}

// Lets the views arrive or leave in as few frames as the game allows: long frames, so slides and effects finish at
// once and the untimed part of each round stays short.
void Settle(Testing::Board& board) {
    constexpr float LongFrame = 0.25f;
    for (int i = 0; i < 60 && !board.views.IsReady(); ++i) Testing::BoardStage::Frame(LongFrame);
    Testing::BoardStage::Frame(LongFrame);
}

void BM_ShiftUnits(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<int> layout = Layout(side);
    Testing::EngineState engine;
    Testing::Board board(Testing::MakeSetting(side, side, 1 << 30));
    for (auto _ : state) {
        for (const auto& [cell, unit] : board.map->Units().ToList()) board.map->Remove(cell, true);
        Settle(board);  // the views of the last round leave
        for (int i = 0; i < side * side; ++i)
            if (const int value = layout[static_cast<std::size_t>(i)])
                board.map->Spawn(value, {i % side, i / side}, false);
        bool anyShift = false, anyMerge = false;
        const auto start = Clock::now();
        board.map->ShiftUnits(GameSwipeDirection::Right, anyShift, anyMerge);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(anyMerge);
        Settle(board);  // the views arrive
    }
}

void BM_PlainArraySlide(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<int> layout = Layout(side);
    std::vector<int> cells;
    for (auto _ : state) {
        cells = layout;
        const auto start = Clock::now();
        PlainSlideRight(cells, side);
        benchmark::DoNotOptimize(cells.data());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// A whole turn through the game loop on 6 x 6: shift, the frames until the views have arrived, combo, spawn, save,
// score.
void BM_GameControllerTurn(benchmark::State& state) {
    auto setting = Testing::MakeSetting(6, 6);
    setting->GameConfig.SpawnUnitSetting = {{2, 90.0f}, {4, 100.0f}};
    setting->GameConfig.StartSpawnUnitSetting.assign(12, {2, 100.0f});
    Testing::Turns turns(setting);
    turns.controller->Initialize();
    turns.board.Settle();
    const GameSwipeDirection cycle[] = {GameSwipeDirection::Right, GameSwipeDirection::Up, GameSwipeDirection::Left,
                                        GameSwipeDirection::Down};
    std::size_t next = 0;
    for (auto _ : state) {
        const int fullBefore = turns.fullMaps;
        turns.Swipe(cycle[next++ % 4]);
        if (turns.fullMaps != fullBefore) {
            state.PauseTiming();
            GameUnitMap& map = *turns.board.map;
            for (const auto& [cell, unit] : map.Units().ToList()) map.Remove(cell, true);
            for (int i = 0; i < 12; ++i) map.Spawn(2, *map.GetRandomFreeCell(), true);
            Settle(turns.board);
            state.ResumeTiming();
        }
    }
}

// The same turn the plainest way: slide the array, drop a unit on a random empty cell, add up the score.
void BM_PlainArrayTurn(benchmark::State& state) {
    constexpr int side = 6;
    constexpr std::size_t cellCount = std::size_t{side} * side;
    std::vector<int> cells(cellCount, 0);
    for (std::size_t i = 0; i < 12; ++i) cells[i * 3] = 2;
    long long score = 0;
    for (auto _ : state) {
        PlainSlideRight(cells, side);
        std::array<int, cellCount> empty{};
        int count = 0;
        for (int i = 0; i < side * side; ++i)
            if (cells[static_cast<std::size_t>(i)] == 0) empty[static_cast<std::size_t>(count++)] = i;
        if (count == 0) {
            std::fill(cells.begin(), cells.end(), 0);
            continue;
        }
        cells[static_cast<std::size_t>(empty[static_cast<std::size_t>(Engine::Random::Range(0, count))])] =
            Engine::Random::Range(0.0f, 100.0f) <= 90.0f ? 2 : 4;
        for (const int value : cells) score += value;
        benchmark::DoNotOptimize(score);
    }
}

// Only the slide is timed (manual time); refilling the board and the views' frames between rounds are not.
BENCHMARK(BM_ShiftUnits)->Arg(4)->Arg(6)->UseManualTime();
BENCHMARK(BM_PlainArraySlide)->Arg(4)->Arg(6)->UseManualTime();
BENCHMARK(BM_GameControllerTurn);
BENCHMARK(BM_PlainArrayTurn);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"ShiftUnits 4 x 4 / plain array slide", "BM_ShiftUnits/4/manual_time", "BM_PlainArraySlide/4/manual_time"},
         {"ShiftUnits 6 x 6 / plain array slide", "BM_ShiftUnits/6/manual_time", "BM_PlainArraySlide/6/manual_time"},
         {"GameController turn 6 x 6 / plain array turn", "BM_GameControllerTurn", "BM_PlainArrayTurn"}});
}
