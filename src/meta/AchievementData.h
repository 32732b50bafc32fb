#pragma once

#include <string>
#include <vector>

#include "src/collections/CollectionType.h"

namespace Core::Achievements {

// What an achievement asks for. Saved as its integer value, so members keep their numbers.
enum class ActionCompleteType : int {
    None = 0,
    Build = 1,
    Score = 2,
    GetValueCombo = 3,
    GetInRowValueCombo = 4,
    BuyCollection = 5,
    PlayInClassicMode = 6,
    PlayTime = 7,
    CompleteValueMissions3Stars = 100,
    CompleteValueMissions = 101,
};

// One condition of an achievement, made in the editor.
struct ActionCompleteData {
    ActionCompleteType actionComplete = ActionCompleteType::None;
    float targetValue = 0.0f;
};

// One achievement as the editor makes it.
struct AchievementData {
    std::string titleKey;
    int rewardGem = 0;
    std::vector<ActionCompleteData> actionsComplete;
    CollectionSystem::CollectionType targetCollection = CollectionSystem::CollectionType::None;
    std::string guid;

    void SetGuid(std::string id) { guid = std::move(id); }
};

}  // namespace Core::Achievements
