#pragma once

#include <optional>
#include <string_view>

namespace Engine::Analytics {

// Where a player is in a level: the statuses of the analytics SDK's progression events.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// "Start", "Complete", "Fail", "Undefined": the status as the events file writes it.
std::string_view ProgressionStatusName(ProgressionStatus status);
std::optional<ProgressionStatus> ProgressionStatusFromName(std::string_view name);

}  // namespace Engine::Analytics
