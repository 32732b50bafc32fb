/*
 * Translates statuses to their text and back through one table, so both directions agree.
 */
#include "engine/services/analytics/ProgressionStatus.h"

#include <array>
#include <utility>

namespace Engine::Analytics {
namespace {

constexpr std::array<std::pair<ProgressionStatus, std::string_view>, 4> Names{{
    {ProgressionStatus::Undefined, "Undefined"},
    {ProgressionStatus::Start, "Start"},
    {ProgressionStatus::Complete, "Complete"},
    {ProgressionStatus::Fail, "Fail"},
}};

}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    for (const auto& [value, name] : Names)
        if (value == status) return name;
    // Reached only by a value outside the enum, such as a cast 7.
    return "Undefined";
}

// The match is exact: "start" gives nullopt, while "Undefined" gives a real status.
std::optional<ProgressionStatus> ProgressionStatusFromName(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Engine::Analytics
