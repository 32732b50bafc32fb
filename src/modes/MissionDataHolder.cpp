/*
 * Keeps the best stars of each won mission in one saved record and reads that record against the
 * shared, ordered list of mission settings. Progress lives in the record under guids, while order
 * and numbers come from the list, so a mission counts as won when its guid has an entry. RecordWin
 * is the whole path of a win: it reads the old best, saves the new one, pays the gems and has both
 * holders written together.
 */
#include "src/modes/MissionDataHolder.h"

#include <algorithm>

#include "src/meta/GemDataHolder.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Core::Game::Mission {

MissionDataHolder::MissionDataHolder(std::shared_ptr<const MissionSettingsHolder> missionSettingsHolder,
                                     std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                                     std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder)
    : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)),
      _missionSettingsHolder(std::move(missionSettingsHolder)) {}

void MissionDataHolder::SaveFinishMission(const GameMissionSetting& setting, int stars) {
    auto& record = Data();
    auto& entries = record.missionsData;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&setting](const MissionSaveData& entry) { return entry.guid == setting.Guid; });
    if (found == entries.end()) {
        entries.push_back({stars, setting.Guid});
    } else if (found->stars < stars) {
        *found = {stars, setting.Guid};
    }
    // "No units" is kept as an empty list, the form the record reads back as, so an unchanged record is not
    // written again.
    record.gameData.DataUnits = std::vector<GameUnitData>{};
}

int MissionDataHolder::RecordWin(const GameMissionSetting& setting, int stars, Gem::GemDataHolder& wallet) {
    // Read before SaveFinishMission replaces the entry, since the gems are counted over the old
    // best. With 1 star saved and 3 now, `previous` stays 1 while the entry becomes 3; a first win
    // gives 0.
    const int previous = GetMissionDataByGuid(setting.Guid).stars;
    SaveFinishMission(setting, stars);
    if (const std::optional<int> gems = setting.GemsEarned(previous, stars)) wallet.AddGems(*gems);
    Registry().SaveTogether({*this, wallet}, Data::IHoldersRegistry::Unstored::KeepOwed);
    return previous;
}

MissionSaveData MissionDataHolder::GetMissionDataByGuid(const std::string& guid) {
    for (const MissionSaveData& entry : Data().missionsData)
        if (entry.guid == guid) return entry;
    return {};
}

MissionDataHolder::Setting MissionDataHolder::GetFirstOpenedMission() {
    // An empty guid in the answer means the lookup fell through to the default entry, so this
    // mission was never won.
    for (const Setting& mission : _missionSettingsHolder->settings)
        if (GetMissionDataByGuid(mission->Guid).guid.empty()) return mission;
    return nullptr;
}

MissionDataHolder::Setting MissionDataHolder::GetNextMission(const Setting& currentSetting) const {
    const auto& settings = _missionSettingsHolder->settings;
    // Compares pointers, not guids: an equal setting held in another object counts as not in the
    // list.
    const auto found = std::find(settings.begin(), settings.end(), currentSetting);
    if (found == settings.end()) return settings.empty() ? nullptr : settings.front();
    const auto next = std::next(found);
    return next == settings.end() ? nullptr : *next;
}

int MissionDataHolder::GetNumberMission(const GameMissionSetting& setting) const {
    const auto& settings = _missionSettingsHolder->settings;
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (settings[i].get() == &setting) return static_cast<int>(i) + 1;
    return -1;
}

int MissionDataHolder::CurrStars() {
    int total = 0;
    for (const MissionSaveData& entry : Data().missionsData) total += entry.stars;
    return total;
}

void MissionDataHolder::OpenAllMissions() {
    const Setting first = GetFirstOpenedMission();
    if (!first) return;
    const auto& settings = _missionSettingsHolder->settings;
    // `first` came out of this same list, so the search finds it. Missions after it may already be
    // won; they keep their stars because SaveFinishMission never lowers a best.
    for (auto it = std::find(settings.begin(), settings.end(), first); it != settings.end(); ++it)
        SaveFinishMission(**it, 1);
}

// A win gives one to three stars and every entry names its mission; anything else was not written by the game.
std::string MissionDataHolder::Damage(const MissionsProgressSaveData& record) {
    // The first bad entry ends the check, and an empty text stands for no damage.
    for (const MissionSaveData& entry : record.missionsData) {
        if (entry.guid.empty()) return "a mission entry has no guid";
        if (entry.stars < 1 || entry.stars > 3)
            return "the mission " + entry.guid + " has " + std::to_string(entry.stars) + " stars";
    }
    return {};
}

}  // namespace Core::Game::Mission
