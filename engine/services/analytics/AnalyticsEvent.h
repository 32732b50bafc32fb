#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/analytics/CustomFields.h"
#include "engine/services/analytics/ProgressionStatus.h"

namespace Engine::Analytics {

enum class EventCategory { Design, Progression };

// One event as the analytics SDK keeps it, and one line of its events file.
struct AnalyticsEvent {
    std::int64_t timeMs = 0;  // when it was sent: wall-clock milliseconds since 1970, UTC
    EventCategory category = EventCategory::Design;
    std::string id;  // the design id, or the progression levels joined with ":"
    ProgressionStatus status = ProgressionStatus::Undefined;  // progression events only
    std::vector<std::string> levels;                          // progression events only
    std::optional<FieldValue> value;                          // a design event's value, or a progression event's score
    CustomFields fields;                                      // progression events only

    static AnalyticsEvent Design(std::string id, std::optional<double> value = std::nullopt);
    static AnalyticsEvent Progression(ProgressionStatus status, std::vector<std::string> levels);

    // The event as one line of JSON, without the line break.
    std::string ToJsonLine() const;
    // None for a line that holds no event (one cut short when the process died mid-write).
    static std::optional<AnalyticsEvent> FromJsonLine(std::string_view line);

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace Engine::Analytics
