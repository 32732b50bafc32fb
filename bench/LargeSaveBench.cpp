// A start of the game, up to the menu, on a data folder that holds one huge file: a record with 100,000 copies of
// one entry (written, enciphered, by the game's own store into the slot its registry names), a registry with 100,000
// record types no holder knows, or a preferences file with 100,000 keys. Each start is set beside a plain parse of
// the same JSON text (nlohmann's map-backed parse, the cheapest one there is) and beside a start on the ordinary
// folder the huge file was made from. The damaged case is a mission record whose last entry cannot be used, so the
// whole record is judged and the holder falls back to its defaults.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/JsonUtility.h"
#include "engine/platform/PlayerPrefs.h"
#include "scenes/GameRoad.h"
#include "src/board/BoosterDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/Registries.h"
#include "src/data/RegistryHolder.h"
#include "src/data/TypeExtensions.h"
#include "src/meta/AchievementsDataHolder.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"

namespace {

using Core::Data::PathType;
using Scenes::Testing::GameRoad;

constexpr int Entries = 100'000;

// Makes the huge file in a started game's folder and gives back its JSON text.
using Maker = std::function<std::string(GameRoad&)>;

// Whether the started game holds what the case's file says it should (the whole record, or its fallback).
using Check = std::function<bool(GameRoad&)>;

struct Case {
    const char* name;
    Maker make;
    Check holds;
};

template <typename T>
std::shared_ptr<T> Resolve(GameRoad& road) {
    return road.host.ProjectContainer().Resolve<T>();
}

// The record in the slot its registry names, written by the game's store (enciphered as every save).
template <typename Holder, typename Record>
std::string WriteNewest(GameRoad& road, const Holder& holder, const Record& record) {
    std::string json = Engine::JsonUtility::ToJson(record);
    Resolve<Core::Data::ILocalDataProvider>(road)->SaveRecord(holder.TypeName(), json, PathType::Persistent,
                                                              std::to_string(holder.BackupsIndex()), holder.Folder());
    return json;
}

template <typename Entry>
std::shared_ptr<std::vector<Entry>> Copies(const Entry& entry) {
    return std::make_shared<std::vector<Entry>>(Entries, entry);
}

std::string Boosters(GameRoad& road) {
    auto holder = Resolve<Core::Game::Boosters::BoosterDataHolder>(road);
    Core::Game::Boosters::BoosterListSaveData record = holder->Data();
    record.Boosters = Copies(record.Boosters->front());
    return WriteNewest(road, *holder, record);
}

std::string Missions(GameRoad& road, bool lastDamaged) {
    auto holder = Resolve<Core::Game::Mission::MissionDataHolder>(road);
    Core::Game::Mission::MissionsProgressSaveData record = holder->Data();
    const std::string guid = Resolve<Core::Game::Mission::MissionSettingsHolder>(road)->settings.front()->Guid;
    record.missionsData.assign(Entries, {3, guid});
    if (lastDamaged) record.missionsData.back().stars = 0;
    return WriteNewest(road, *holder, record);
}

std::string Collections(GameRoad& road) {
    auto holder = Resolve<Core::CollectionSystem::CollectionDataHolder>(road);
    Core::CollectionSystem::CollectionSaveData record = holder->Data();
    record.collectionItems = Copies(record.collectionItems->front());
    return WriteNewest(road, *holder, record);
}

std::string Achievements(GameRoad& road) {
    auto holder = Resolve<Core::Achievements::AchievementsDataHolder>(road);
    Core::Achievements::AchievementsSaveData record = holder->Data();
    const Core::Achievements::AchievementActionCompleteSaveData progress{Core::Achievements::ActionCompleteType::None,
                                                                         0.5f};
    record.achievementsSaveData = Copies(Core::Achievements::AchievementSaveData{
        "3f2b9c61-7d4e-4a0b-9b1e-5c8d2f6a7e90",
        std::make_shared<std::vector<Core::Achievements::AchievementActionCompleteSaveData>>(1, progress), true});
    return WriteNewest(road, *holder, record);
}

std::string Registry(GameRoad& road) {
    auto provider = Resolve<Core::Data::ILocalDataProvider>(road);
    auto registries = provider->Load<Core::Data::Registries>();
    for (int i = 0; i < Entries; ++i) registries.registry.push_back({i % 3, "RetiredRecord" + std::to_string(i), ""});
    std::string json = Engine::JsonUtility::ToJson(registries);
    provider->SaveRecord(Core::Data::TypeExtensions::FormattedName<Core::Data::Registries>(), json,
                         PathType::Persistent, {}, {});
    return json;
}

// The store's own file with keys added, written as the store writes it (indented JSON).
std::string Preferences(GameRoad&) {
    Engine::PlayerPrefs::Save();
    const std::filesystem::path file = Engine::PlayerPrefs::FilePath();
    std::ifstream in(file, std::ios::binary);
    nlohmann::json values = nlohmann::json::parse(in);
    for (int i = 0; i < Entries; ++i) values["StoredSetting" + std::to_string(i)] = i;
    std::string text = values.dump(2);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return text;
}

template <typename Holder>
std::size_t Held(GameRoad& road, auto list) {
    return list(Resolve<Holder>(road)->Data());
}

const Case Cases[] = {
    {"Ordinary", [](GameRoad&) { return std::string("{}"); }, [](GameRoad&) { return true; }},
    {"Boosters", Boosters,
     [](GameRoad& road) {
         return Held<Core::Game::Boosters::BoosterDataHolder>(road, [](auto& r) { return r.Boosters->size(); }) ==
                Entries;
     }},
    {"Missions", [](GameRoad& road) { return Missions(road, false); },
     [](GameRoad& road) {
         return Held<Core::Game::Mission::MissionDataHolder>(road, [](auto& r) { return r.missionsData.size(); }) ==
                Entries;
     }},
    {"DamagedMissions", [](GameRoad& road) { return Missions(road, true); },
     [](GameRoad& road) {
         return Held<Core::Game::Mission::MissionDataHolder>(road, [](auto& r) { return r.missionsData.size(); }) == 0;
     }},
    {"Collections", Collections,
     [](GameRoad& road) {
         return Held<Core::CollectionSystem::CollectionDataHolder>(
                    road, [](auto& r) { return r.collectionItems->size(); }) == Entries;
     }},
    {"Achievements", Achievements,
     [](GameRoad& road) {
         return Held<Core::Achievements::AchievementsDataHolder>(
                    road, [](auto& r) { return r.achievementsSaveData->size(); }) == Entries;
     }},
    {"Registry", Registry, [](GameRoad& road) { return road.InScene(Core::Const::MenuScene); }},
    {"Preferences", Preferences,
     [](GameRoad&) { return Engine::PlayerPrefs::HasKey("StoredSetting" + std::to_string(Entries - 1)); }},
};

// One case's data folder and the text of its huge file, made once per run.
struct Fixture {
    std::filesystem::path folder;
    std::string text;
};

const Fixture& FixtureOf(int index) {
    static std::map<int, Fixture> made;
    if (const auto found = made.find(index); found != made.end()) return found->second;
    Fixture fixture;
    fixture.folder = std::filesystem::temp_directory_path() /
                     ("isomerge-large-" + std::string(Cases[index].name) + "-" + std::to_string(::getpid()));
    {
        GameRoad road;
        road.StartToMenu();
        // Whatever the start still owes is written first, so nothing lands over the huge file.
        auto registry = Resolve<Core::Data::RegistryHolder>(road);
        registry->SavePending();
        fixture.text = Cases[index].make(road);
        registry->Writer().Flush();
        std::filesystem::remove_all(fixture.folder);
        std::filesystem::copy(road.host.DataDir(), fixture.folder, std::filesystem::copy_options::recursive);
    }
    Engine::PlayerPrefs::Discard();
    return made.emplace(index, std::move(fixture)).first->second;
}

struct Cleanup {
    ~Cleanup() {
        for (const Case& entry : Cases) {
            for (const auto& file : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
                if (file.path().filename().string() ==
                    "isomerge-large-" + std::string(entry.name) + "-" + std::to_string(::getpid()))
                    std::filesystem::remove_all(file.path());
        }
    }
} cleanup;

void StartOn(benchmark::State& state) {
    const Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    std::unique_ptr<GameRoad> road;
    for (auto _ : state) {
        state.PauseTiming();  // the quit of the last start writes the records back, which is not a start's cost
        road.reset();
        state.ResumeTiming();
        road = std::make_unique<GameRoad>([&fixture](const std::filesystem::path& dataDir) {
            std::filesystem::copy(
                fixture.folder, dataDir,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            Engine::PlayerPrefs::Discard();  // read again from the copied file
            Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1);
        });
        road->StartToMenu();
    }
    if (road && !Cases[state.range(0)].holds(*road)) state.SkipWithError("the start does not hold the file's record");
    road.reset();
}

void PlainParse(benchmark::State& state) {
    const Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(fixture.text));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bench::Ratio> ratios;
    for (int i = 0; i < static_cast<int>(std::size(Cases)); ++i) {
        const std::string index = std::to_string(i);
        benchmark::RegisterBenchmark(("Start/" + std::string(Cases[i].name)).c_str(), StartOn)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond);
        if (i == 0) continue;
        benchmark::RegisterBenchmark(("PlainParse/" + std::string(Cases[i].name)).c_str(), PlainParse)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond);
        const std::string start = "Start/" + std::string(Cases[i].name) + "/" + index;
        ratios.push_back({std::string(Cases[i].name) + ": start / plain parse of the file", start,
                          "PlainParse/" + std::string(Cases[i].name) + "/" + index});
        ratios.push_back({std::string(Cases[i].name) + ": start / ordinary start", start, "Start/Ordinary/0"});
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
