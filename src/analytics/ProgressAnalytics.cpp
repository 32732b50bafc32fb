/*
 * Reports mission progress to GameAnalytics, with the mission number as text under one fixed
 * level. Start sends nothing more, completion adds a set of custom fields, and failure adds a
 * single named value.
 */
#include "src/analytics/ProgressAnalytics.h"

#include <stdexcept>
#include <string>

#include "engine/services/analytics/GameAnalytics.h"

namespace Analytics {
namespace {

using Engine::Analytics::GameAnalytics;
using Engine::Analytics::ProgressionStatus;

constexpr const char* MissionsLevel = "Missions";

// A plain emplace would keep the old value and drop the new one without a word, so its result is
// checked and a clash throws.
void AddField(Engine::Analytics::CustomFields& fields, const std::string& name, std::int32_t value) {
    if (!fields.emplace(name, std::int64_t{value}).second)
        throw std::invalid_argument("A mission's limits already hold the field \"" + name + "\"");
}

}  // namespace

void ProgressAnalytics::StartMission(std::int32_t missionNumber) {
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, MissionsLevel, std::to_string(missionNumber));
}

void ProgressAnalytics::CompleteMission(std::int32_t missionNumber, std::int32_t duration, std::int32_t stars,
                                        const Engine::Analytics::CustomFields& limits) {
    // Fields are added to a copy, as the caller's limits are read-only. Duration 95 and 3 stars
    // join them as "Duration" 95 and "Stars" 3 before the event is sent.
    Engine::Analytics::CustomFields fields = limits;
    AddField(fields, "Duration", duration);
    AddField(fields, "Stars", stars);
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, MissionsLevel, std::to_string(missionNumber),
                                       fields);
}

void ProgressAnalytics::FailMission(std::int32_t missionNumber, std::int32_t duration) {
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, MissionsLevel, std::to_string(missionNumber),
                                       "Duration", duration);
}

}  // namespace Analytics
