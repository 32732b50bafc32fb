#pragma once

#include <optional>
#include <string_view>

namespace Core::WindowSystem {

// The member names are also the last word of the analytics events of shown and hidden windows: do not rename.
enum class WindowType {
    None = 0,
    Setting = 1,
    CompleteWindow = 2,
    MissionPanelWindow = 3,
    GameTimerPanel = 4,
    MissionCompleteWindow = 5,
    ShopWindow = 6,
    MissionPanelView = 7,
    CollectionWindow = 8,
    PopupTextWindow = 9,
    MissionFailWindow = 10,
    MissionEntranceTaskWindow = 11,
    CompletePurchase = 12,
    NoInternetWindow = 13,
};

std::string_view ToString(WindowType type);
// The member of that name; none for an unknown name.
std::optional<WindowType> WindowTypeFromName(std::string_view name);

}  // namespace Core::WindowSystem
