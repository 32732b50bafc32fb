#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/DataHolder.h"
#include "src/meta/AchievementsData.h"
#include "src/meta/AchievementsSaveData.h"

namespace Core::Achievements {

// The saved achievements and the achievement assets it was given. Nothing in the game grants an achievement yet,
// so the record stays as loaded: an empty list for every player.
class AchievementsDataHolder : public Data::DataHolder<AchievementsSaveData> {
public:
    AchievementsDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                           std::shared_ptr<Data::RegistryHolder> registryHolder,
                           std::vector<AchievementsData> achievementsData = {}, std::string folder = {});

    // Stores whether the achievement was received; a known one keeps its guid and progress. The progress itself
    // is not stored.
    void SaveAchievement(const std::string& guid, float progress, bool isReceived);
    // The stored state, else a fresh one that is not stored.
    AchievementSaveData GetAchievementSaveData(const std::string& guid);
    bool HasAchievementSaveData(const std::string& guid);

    // Every entry of every asset, in list order.
    const std::vector<AchievementData>& AchievementsData() const { return _achievements; }

protected:
    AchievementsSaveData CreateDefault() override;

private:
    std::vector<Achievements::AchievementsData> _achievementsData;
    std::vector<AchievementData> _achievements;
};

}  // namespace Core::Achievements
