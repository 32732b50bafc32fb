#pragma once

#include <vector>

#include "src/meta/AchievementData.h"

namespace Core::Achievements {

// An editor-made list of achievements.
struct AchievementsData {
    std::vector<AchievementData> achievementsData;

    // Editor-time: gives every entry without an identity a new random one; the others keep theirs.
    void SetUniqGuid();
};

}  // namespace Core::Achievements
