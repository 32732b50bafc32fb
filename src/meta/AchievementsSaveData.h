#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonField.h"
#include "src/meta/AchievementData.h"

namespace Core::Achievements {

// The progress of one condition of an achievement.
struct AchievementActionCompleteSaveData {
    ActionCompleteType actionCompleteType = ActionCompleteType::None;
    float progress = 0.0f;

    bool operator==(const AchievementActionCompleteSaveData&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("actionCompleteType", &AchievementActionCompleteSaveData::actionCompleteType),
                          Engine::Field("progress", &AchievementActionCompleteSaveData::progress)};
    }
};

// One achievement's saved state, found by its asset's guid.
struct AchievementSaveData {
    std::string guid;
    // Null when no progress was ever stored; the file form of null is an empty array.
    std::shared_ptr<std::vector<AchievementActionCompleteSaveData>> actionCompleteProgress;
    bool isReceived = false;

    // Field by field; no progress and an empty progress list are the same, as they are in the file, so a record
    // read back equals the one written and is not saved again.
    bool operator==(const AchievementSaveData& other) const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("guid", &AchievementSaveData::guid),
                          Engine::Field("actionCompleteProgress", &AchievementSaveData::actionCompleteProgress),
                          Engine::Field("isReceived", &AchievementSaveData::isReceived)};
    }
};

// The achievements record: empty for every player today.
struct AchievementsSaveData {
    std::shared_ptr<std::vector<AchievementSaveData>> achievementsSaveData;

    bool operator==(const AchievementsSaveData& other) const;
    int GetHashCode() const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("achievementsSaveData", &AchievementsSaveData::achievementsSaveData)};
    }
};

}  // namespace Core::Achievements
