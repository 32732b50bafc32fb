#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/board/IGameDataController.h"
#include "src/data/DataHolder.h"
#include "src/modes/MissionsProgressSaveData.h"

namespace Core::Gem {
class GemDataHolder;
}

namespace Core::Game::Mission {

class GameMissionSetting;
class MissionSettingsHolder;

// The store of mission progress: each won mission's best stars under its guid, for the whole application. It also
// answers the questions the list and the end windows ask of the ordered mission list.
class MissionDataHolder final : public Data::DataHolder<MissionsProgressSaveData>, public IGameDataController {
public:
    using Setting = std::shared_ptr<const GameMissionSetting>;

    MissionDataHolder(std::shared_ptr<const MissionSettingsHolder> missionSettingsHolder,
                      std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                      std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder = {});

    // Keeps the better of the saved best and `stars`; a first win is appended after the others.
    void SaveFinishMission(const GameMissionSetting& setting, int stars);
    // A win: the better best and the gems it earns over the previous best, paid into the wallet and written with
    // the stars in one registry write, so no end of the program keeps the stars without the gems. Returns the
    // previous best.
    int RecordWin(const GameMissionSetting& setting, int stars, Gem::GemDataHolder& wallet);
    // The first entry under the guid, or the default entry (0 stars, no guid).
    MissionSaveData GetMissionDataByGuid(const std::string& guid);
    // The first mission in list order that has never been won; none when all have.
    Setting GetFirstOpenedMission();
    // The mission after the current one; none after the last; the first mission for one not in the list.
    Setting GetNextMission(const Setting& currentSetting) const;
    // 1-based place of the very asset in the list, or -1.
    int GetNumberMission(const GameMissionSetting& setting) const;
    int GetNumberMission(const Setting& setting) const { return setting ? GetNumberMission(*setting) : -1; }
    int CurrStars();
    // The designers' shortcut: every mission from the first unwon one on is recorded with one star.
    void OpenAllMissions();
    const std::vector<MissionSaveData>& FinishedMissions() { return Data().missionsData; }

    // The mission mode keeps no board between visits.
    void SaveUnits(std::optional<std::vector<GameUnitData>>) override {}
    GameData LoadGameData() override { return GameData{std::vector<GameUnitData>{}}; }

protected:
    MissionsProgressSaveData CreateDefault() override { return {}; }
    std::string Damage(const MissionsProgressSaveData& record) override;

private:
    std::shared_ptr<const MissionSettingsHolder> _missionSettingsHolder;
};

}  // namespace Core::Game::Mission
