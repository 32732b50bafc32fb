/*
 * Defines equality for achievement records and a hash for the saved list. The hash reads guids
 * alone, so two lists that differ only in isReceived share it, and a matching hash does not prove
 * equality.
 */
#include "src/meta/AchievementsSaveData.h"

#include <cstdint>
#include <functional>

#include "src/extensions/ComparisonHelper.h"

namespace Core::Achievements {

using Modules::CommonExtensions::ComparisonHelper;

namespace {

template <typename T>
bool SameList(const std::shared_ptr<std::vector<T>>& a, const std::shared_ptr<std::vector<T>>& b) {
    // Stands in for a null list: null equals a list of 0 entries, but not a list of 1.
    static const std::vector<T> none;
    return ComparisonHelper::SafeSequenceEqual(a ? *a : none, b ? *b : none);
}

}  // namespace

bool AchievementSaveData::operator==(const AchievementSaveData& other) const {
    return guid == other.guid && SameList(actionCompleteProgress, other.actionCompleteProgress) &&
           isReceived == other.isReceived;
}

bool AchievementsSaveData::operator==(const AchievementsSaveData& other) const {
    return ComparisonHelper::SafeSequenceEqual(achievementsSaveData, other.achievementsSaveData);
}

int AchievementsSaveData::GetHashCode() const {
    if (!achievementsSaveData) return 0;
    // Unsigned, because overflow then wraps instead of being undefined. Starting at 1 keeps an
    // empty list (1) apart from a null one (0).
    std::uint32_t hash = 1;
    for (const AchievementSaveData& record : *achievementsSaveData)
        hash = hash * 397u ^ static_cast<std::uint32_t>(std::hash<std::string>{}(record.guid));
    return static_cast<int>(hash);
}

}  // namespace Core::Achievements
