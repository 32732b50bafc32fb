#pragma once

#include <cstdint>

#include "engine/services/analytics/CustomFields.h"

namespace Analytics {

// A mission's start, completion and failure as progression events under "Missions" and the mission's number.
class ProgressAnalytics {
public:
    ProgressAnalytics() = delete;

    static void StartMission(std::int32_t missionNumber);
    // `limits`: each limitation's name with what is left of it. Sent with "Duration" and "Stars" added; a limit of
    // either name throws std::invalid_argument and nothing is sent.
    static void CompleteMission(std::int32_t missionNumber, std::int32_t duration, std::int32_t stars,
                                const Engine::Analytics::CustomFields& limits);
    // The duration goes as the event's score.
    static void FailMission(std::int32_t missionNumber, std::int32_t duration);
};

}  // namespace Analytics
