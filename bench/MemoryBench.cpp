// Memory over long play: the classic board played by touch swipes on the headless host at 1080x1920, every changed
// frame drawn as the window would draw it. It prints the resident memory, the textures the drawing keeps, the text
// lines the font cache keeps and the fonts open, at the start, after a warm-up and at the end; the growth after the
// warm-up is what long play costs. Not a timing: the one iteration's time is only the length of the run.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFontSource.h"
#include "engine/render/FontCache.h"
#include "engine/render/Graphics.h"
#include "scenes/GameRoad.h"
#include "src/frame/SceneProvider.h"

namespace {

using Core::Game::GameSwipeDirection;
using Scenes::Testing::GameRoad;

constexpr int WarmUpSwipes = 200;
constexpr int MeasuredSwipes = 2'000;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Sample {
    double residentMb = 0;
    double textures = 0;
    double lines = 0;
    double fonts = 0;
};

Sample Take(GameRoad& road) {
    Sample sample{ResidentMegabytes(), static_cast<double>(road.host.Backend().TextureCount())};
    if (const Engine::FontCache* cache = Engine::Graphics::Fonts()) {
        sample.lines = static_cast<double>(cache->Size());
        if (const auto* sdl = dynamic_cast<const Engine::SdlFontSource*>(cache->Source()))
            sample.fonts = static_cast<double>(sdl->OpenFonts());
    }
    return sample;
}

void Print(const char* when, const Sample& s) {
    std::printf("%-22s RSS %7.1f MB   textures %5.0f   text lines %5.0f   fonts open %3.0f\n", when, s.residentMb,
                s.textures, s.lines, s.fonts);
}

// Seeded random swipes; a full board starts a new game, as Again in its window does.
void Play(GameRoad& road, std::mt19937& random, int swipes) {
    for (int i = 0; i < swipes; ++i) {
        if (road.Play(static_cast<GameSwipeDirection>(random() % 4)) == GameRoad::TurnEnd::FullMap) {
            road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
            road.host.StepFrames(2);
        }
    }
}

void LongPlay(benchmark::State& state) {
    for (auto _ : state) {
        GameRoad road;
        road.host.Backend().SetDrawing(true);
        road.Start();
        std::mt19937 random(20270101);
        const Sample start = Take(road);
        Play(road, random, WarmUpSwipes);
        const Sample warm = Take(road);
        Play(road, random, MeasuredSwipes);
        const Sample end = Take(road);
        std::printf("\n");
        Print("at the board", start);
        Print(("after " + std::to_string(WarmUpSwipes) + " swipes").c_str(), warm);
        Print(("after " + std::to_string(WarmUpSwipes + MeasuredSwipes) + " swipes").c_str(), end);
        std::printf("RSS growth over the last %d swipes: %.1f MB (%.1f KB a swipe)\n\n", MeasuredSwipes,
                    end.residentMb - warm.residentMb, (end.residentMb - warm.residentMb) * 1024.0 / MeasuredSwipes);
        state.counters["rss_warm_MB"] = warm.residentMb;
        state.counters["rss_end_MB"] = end.residentMb;
        state.counters["textures_end"] = end.textures;
    }
}

BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(argc, argv, {});
}
