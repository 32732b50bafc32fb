#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/data/CipherDataParser.h"
#include "src/data/DataHolder.h"
#include "src/data/DataProtectionProvider.h"
#include "src/data/LocalDataProvider.h"
#include "src/data/LocalDataWriter.h"

namespace {

using namespace Core::Data;

// A record of the size of a busy board: a few hundred bytes of JSON.
struct BenchUnit {
    int Score = 0;
    int X = 0;
    int Y = 0;
    int attributes = 0;
    bool operator==(const BenchUnit&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("Score", &BenchUnit::Score), Engine::Field("X", &BenchUnit::X),
                          Engine::Field("Y", &BenchUnit::Y), Engine::Field("attributes", &BenchUnit::attributes)};
    }
};

struct BenchBoard {
    std::vector<BenchUnit> DataUnits;
    int TotalScore = 0;
    bool operator==(const BenchBoard&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("DataUnits", &BenchBoard::DataUnits),
                          Engine::Field("TotalScore", &BenchBoard::TotalScore)};
    }
};

// Takes over the base constructors and supplies only the board to start from, since a fresh folder
// has no save to read.
class BenchHolder final : public DataHolder<BenchBoard> {
public:
    using DataHolder::DataHolder;

protected:
    BenchBoard CreateDefault() override {
        BenchBoard board;
        // Fills a 6 by 6 grid with scores from 2 to 1024. Unit 35 gets score 2 << 5 = 64, X 5, Y 5
        // and attributes 2.
        for (int i = 0; i < 36; ++i) board.DataUnits.push_back({2 << (i % 10), i % 6, i / 6, i % 3});
        return board;
    }
};

struct SaveFolder {
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "isomerge-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string. It returns
        // that same buffer, which root copies before the string goes out of scope.
        root = ::mkdtemp(pattern.data());
        writer = std::make_shared<LocalDataWriter>(DataFolders{root.string()});
        keys = std::make_shared<DataProtectionProvider>("bench-device");
        provider = std::make_shared<LocalDataProvider>(writer, std::make_shared<CipherDataParser>(keys));
        registry = std::make_shared<RegistryHolder>(provider);
        holder = std::make_unique<BenchHolder>(provider, registry);
        // Has to come before file_size, which throws when the board file does not exist.
        holder->EnsureLoaded();
        fileSize = std::filesystem::file_size(root.string() + "/AppData/BenchBoard1.data");
    }
    // The holder goes before the registry it was given, and both before the engine stops. The
    // directory is removed last, after the objects that work with it have been let go.
    ~SaveFolder() {
        holder.reset();
        registry.reset();
        _engine.Stop();
        std::filesystem::remove_all(root);
    }

    // Declared first, so it is constructed before the data objects and destroyed after them.
    Engine::EngineServices _engine;
    std::filesystem::path root;
    std::shared_ptr<LocalDataWriter> writer;
    std::shared_ptr<DataProtectionProvider> keys;
    std::shared_ptr<LocalDataProvider> provider;
    std::shared_ptr<RegistryHolder> registry;
    std::unique_ptr<BenchHolder> holder;
    std::uintmax_t fileSize = 0;
};

void HolderSave(benchmark::State& state) {
    SaveFolder folder;
    int score = 0;
    for (auto _ : state) {
        // A new score each round means no two saves in a run hold the same board.
        folder.holder->Data().TotalScore = ++score;
        folder.holder->Save();
    }
    // Uses the size measured at setup, when TotalScore was 0; it is not measured again as the
    // score gains digits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.fileSize));
}
BENCHMARK(HolderSave);

// What a frame that changed the record pays now: the change, then the update step that hands the finished text to the
// save writer's thread. Beside HolderSave, which waits for the file, it shows what left the frame. Run under
// `strace -f -e trace=write,fsync` to see every save file's write and sync on the writer's thread alone.
void FrameStepWithSave(benchmark::State& state) {
    SaveFolder folder;
    int score = 0;
    for (auto _ : state) {
        folder.holder->Data().TotalScore = ++score;
        Engine::TaskScheduler::Instance().Update();
        // The writer's work, untimed: a real frame's sixteen milliseconds leave it the time.
        state.PauseTiming();
        folder.registry->Writer().Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(FrameStepWithSave);

// The same number of bytes written the plain way, through the same writer.
void PlainWrite(benchmark::State& state) {
    SaveFolder folder;
    // Built once outside the loop, so only the write is timed. It goes to a file of its own and
    // leaves the board file alone.
    const Engine::Bytes bytes(folder.fileSize, 0x5A);
    for (auto _ : state) folder.writer->WriteAllBytes("/AppData/Plain.data", bytes, PathType::Persistent);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.fileSize));
}
BENCHMARK(PlainWrite);

// Asks the provider directly, so the board held by the holder is not involved. Each result is
// dropped after its round.
void HolderLoad(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(folder.provider->Load<BenchBoard>(PathType::Persistent, "1"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.fileSize));
}
BENCHMARK(HolderLoad);

// Reads the board file as raw bytes without parsing, the baseline to hold HolderLoad against.
void PlainRead(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(folder.writer->ReadAllBytes("/AppData/BenchBoard1.data", PathType::Persistent));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.fileSize));
}
BENCHMARK(PlainRead);

// Done once per process by the game; measured here so a change of its cost shows.
void KeyDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DataProtectionProvider::GenerateKey(std::string("bench-device")));
}
BENCHMARK(KeyDerivation);

}  // namespace
