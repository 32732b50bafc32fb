/*
 * Fills in missing achievement guids in place; entries that have one are skipped, so a repeated
 * run keeps them.
 */
#include "src/meta/AchievementsData.h"

#include "src/extensions/GuidGenerator.h"

namespace Core::Achievements {

void AchievementsData::SetUniqGuid() {
    for (AchievementData& achievement : achievementsData)
        if (achievement.guid.empty()) achievement.SetGuid(Modules::CommonExtensions::GuidGenerator::NewGuid());
}

}  // namespace Core::Achievements
