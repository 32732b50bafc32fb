// Reading a long save text: the engine's bounded parse against nlohmann's plain parse of the same text, and against
// the callback parser, the other way to bound the depth, whose cost grows with the square of an array's length.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"

namespace {

using Json = Engine::JsonUtility::Json;

// An array of `count` small records, as a save file with that many entries holds them.
std::string LongArray(int count) {
    std::string text = "{\"Entries\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += R"({"Guid":"a3c1e7d0-0000-4000-8000-)" + std::to_string(100000000000 + i) +
                R"(","Stars":3,"IsOpen":true,"Name":"entry [)" + std::to_string(i) + R"(]"})";
    }
    return text + "]}";
}

void BoundedParse(benchmark::State& state) {
    const std::string text = LongArray(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::JsonUtility::Parse(text));
}

void PlainParse(benchmark::State& state) {
    const std::string text = LongArray(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}

void CallbackParse(benchmark::State& state) {
    const std::string text = LongArray(static_cast<int>(state.range(0)));
    const Json::parser_callback_t bounded = [](int depth, Json::parse_event_t, Json&) {
        return depth <= Engine::JsonUtility::MaxDepth;
    };
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text, bounded));
}

constexpr int Sizes[] = {2'000, 20'000};

BENCHMARK(BoundedParse)->Arg(Sizes[0])->Arg(Sizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Arg(Sizes[0])->Arg(Sizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(CallbackParse)->Arg(Sizes[0])->Arg(Sizes[1])->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bench::Ratio> ratios;
    for (const int size : Sizes) {
        const std::string n = std::to_string(size);
        ratios.push_back({"bounded parse / plain parse, " + n + " records", "BoundedParse/" + n, "PlainParse/" + n});
        ratios.push_back({"callback parse / plain parse, " + n + " records", "CallbackParse/" + n, "PlainParse/" + n});
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
