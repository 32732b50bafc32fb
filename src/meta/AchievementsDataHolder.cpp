/*
 * Keeps the player's achievement records, found by guid with a linear search, beside a flat copy
 * of the configured achievements. The record methods reach the saved list through Data() and treat
 * a null list as one without records. SaveAchievement is the one that creates the list or changes
 * it; the two lookups leave it as it is.
 */
#include "src/meta/AchievementsDataHolder.h"

#include <algorithm>

namespace Core::Achievements {

AchievementsDataHolder::AchievementsDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                                               std::shared_ptr<Data::RegistryHolder> registryHolder,
                                               std::vector<Achievements::AchievementsData> achievementsData,
                                               std::string folder)
    : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)),
      _achievementsData(std::move(achievementsData)) {
    // Joins the assets in order: lists of 2 and 3 entries give 5, the first asset's two in front.
    for (const auto& asset : _achievementsData)
        _achievements.insert(_achievements.end(), asset.achievementsData.begin(), asset.achievementsData.end());
}

AchievementsSaveData AchievementsDataHolder::CreateDefault() {
    return {std::make_shared<std::vector<AchievementSaveData>>()};
}

void AchievementsDataHolder::SaveAchievement(const std::string& guid, float /*progress*/, bool isReceived) {
    // Taken by reference, so that a list made on the next line lands in the record itself and not
    // in a local copy.
    auto& list = Data().achievementsSaveData;
    if (!list) list = std::make_shared<std::vector<AchievementSaveData>>();
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&guid](const AchievementSaveData& record) { return record.guid == guid; });
    if (found != list->end()) {
        found->isReceived = isReceived;
        return;
    }
    list->push_back({guid, nullptr, isReceived});
}

// Returns a copy, so setting isReceived on it does not reach the stored record; a progress list
// that is not null is still shared through its pointer.
AchievementSaveData AchievementsDataHolder::GetAchievementSaveData(const std::string& guid) {
    if (const auto& list = Data().achievementsSaveData)
        for (const AchievementSaveData& record : *list)
            if (record.guid == guid) return record;
    return {guid, nullptr, false};
}

bool AchievementsDataHolder::HasAchievementSaveData(const std::string& guid) {
    const auto& list = Data().achievementsSaveData;
    return list && std::any_of(list->begin(), list->end(),
                               [&guid](const AchievementSaveData& record) { return record.guid == guid; });
}

}  // namespace Core::Achievements
