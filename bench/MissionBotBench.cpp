#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/RatioReporter.h"
#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/modes/BotBoard.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionBot.h"

// The mission check's bot: a whole mission run and its time per swipe, beside one plain turn of the board model it
// searches with (a shift, the landing merges, a spawn and the goals).
namespace {

using Core::Game::GameSwipeDirection;
using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::Bot::BotBoard;
using Core::Game::Mission::Bot::MissionBot;

std::shared_ptr<const GameMissionSetting> Mission(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Missions/Mission%02d", number);
    auto mission = std::make_shared<GameMissionSetting>();
    mission->Read(Engine::JsonUtility::Parse(Engine::Resources::LoadText(name)));
    return mission;
}

// One run of the mission per iteration, seeds taking turns; the counter gives the time per swipe.
void BM_BotMission(benchmark::State& state) {
    const auto mission = Mission(static_cast<int>(state.range(0)));
    std::uint32_t seed = 0;
    long long swipes = 0;
    for (auto _ : state) {
        const auto run = MissionBot::Play(mission, ++seed % 20 + 1);
        swipes += run.swipes;
        benchmark::DoNotOptimize(run.won);
    }
    state.counters["per_swipe"] =
        benchmark::Counter(static_cast<double>(swipes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One turn of the board model as the bot plays it, on the 6 x 6 board of mission 29 after its start.
void BM_BoardTurn(benchmark::State& state) {
    BotBoard board(Mission(29));
    const auto start = board.Start();
    int turn = 0;
    for (auto _ : state) {
        bool moved = false;
        const auto next = board.Play(start, static_cast<GameSwipeDirection>(turn++ % 4), true, moved);
        benchmark::DoNotOptimize(next.units.data());
    }
}

BENCHMARK(BM_BotMission)->Arg(1)->Arg(20)->Arg(41);
BENCHMARK(BM_BoardTurn);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(argc, argv,
                                {{"bot run of mission 20 / one board turn", "BM_BotMission/20", "BM_BoardTurn"}});
}
