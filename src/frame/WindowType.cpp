/*
 * Converts window types to their names and back by searching one table, so both directions agree.
 */
#include "src/frame/WindowType.h"

#include <array>
#include <utility>

namespace Core::WindowSystem {
namespace {

// Keep the size equal to the number of rows. A larger size would add pairs of None and empty text,
// and WindowTypeFromName would then accept an empty name.
constexpr std::array<std::pair<WindowType, std::string_view>, 14> Names{{
    {WindowType::None, "None"},
    {WindowType::Setting, "Setting"},
    {WindowType::CompleteWindow, "CompleteWindow"},
    {WindowType::MissionPanelWindow, "MissionPanelWindow"},
    {WindowType::GameTimerPanel, "GameTimerPanel"},
    {WindowType::MissionCompleteWindow, "MissionCompleteWindow"},
    {WindowType::ShopWindow, "ShopWindow"},
    {WindowType::MissionPanelView, "MissionPanelView"},
    {WindowType::CollectionWindow, "CollectionWindow"},
    {WindowType::PopupTextWindow, "PopupTextWindow"},
    {WindowType::MissionFailWindow, "MissionFailWindow"},
    {WindowType::MissionEntranceTaskWindow, "MissionEntranceTaskWindow"},
    {WindowType::CompletePurchase, "CompletePurchase"},
    {WindowType::NoInternetWindow, "NoInternetWindow"},
}};

}  // namespace

std::string_view ToString(WindowType type) {
    for (const auto& [value, name] : Names)
        if (value == type) return name;
    // A value without a row gives an empty view.
    return {};
}

std::optional<WindowType> WindowTypeFromName(std::string_view name) {
    // The match is exact, including case. "None" is a known name and returns WindowType::None, not
    // nullopt.
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Core::WindowSystem
