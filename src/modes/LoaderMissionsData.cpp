/*
 * Moves one mission between a shared list and a working copy that can be edited on a grid.
 * LoadMission picks the entry by missionNumber and SaveMission looks it up by the same field, so
 * changing the number in between directs the save to another mission. Saving changes the list in
 * memory only.
 */
#include "src/modes/LoaderMissionsData.h"

#include <charconv>
#include <string_view>

#include "engine/render/Text.h"
#include "src/modes/EditedMissionList.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/GridSetter.h"

namespace Core::Game::Mission {

void LoaderMissionsData::SetEditorFields(GridSetter* gridSetter, Engine::Text* title,
                                         std::shared_ptr<EditedMissionList> missionSettingsHolder) {
    _gridSetter = gridSetter;
    _title = title;
    _missionSettingsHolder = std::move(missionSettingsHolder);
}

bool LoaderMissionsData::IsAssetOf(const std::string& assetName, int number) {
    const std::string_view prefix(Prefix);
    // At least one character must follow the prefix, so a bare "Mission" is refused.
    if (assetName.size() <= prefix.size() || assetName.compare(0, prefix.size(), prefix) != 0) return false;
    const char* digits = assetName.data() + prefix.size();
    const char* end = assetName.data() + assetName.size();
    // from_chars would accept a minus sign, so the first character is checked to be a digit.
    if (*digits < '0' || *digits > '9') return false;
    int parsed = 0;
    const auto [stop, error] = std::from_chars(digits, end, parsed);
    // The whole rest must be the number: "Mission12a" stops at the "a" and fails, and a number too
    // large for int fails through the error code.
    return error == std::errc() && stop == end && parsed == number;
}

void LoaderMissionsData::LoadMission() {
    // Clearing first means that a number with no matching entry leaves an empty working copy, not
    // the previous mission's data.
    Clear();
    if (_missionSettingsHolder)
        for (const auto& entry : _missionSettingsHolder->settings)
            if (IsAssetOf(entry.assetName, missionNumber)) {
                gameConfig = entry.setting->GameConfig;
                missionTargetData = entry.setting->Tasks;
                taskLimitationData = entry.setting->LimitationsData;
            }
    if (_title) _title->text = Prefix + std::to_string(missionNumber);
    if (_gridSetter) _gridSetter->FillGrid(gameConfig);
}

void LoaderMissionsData::SaveMission() {
    // The grid holds the edited units and tiles, so they are collected into the working copy
    // before it is stored.
    if (_gridSetter) {
        gameConfig.CustomSpawn = _gridSetter->GetCustomSpawn();
        gameConfig.CustomTiles = _gridSetter->GetCustomTiles();
    }
    if (!_missionSettingsHolder) return;
    for (auto& entry : _missionSettingsHolder->settings)
        if (IsAssetOf(entry.assetName, missionNumber)) {
            entry.setting->GameConfig = gameConfig;
            entry.setting->Tasks = missionTargetData;
            entry.setting->LimitationsData = taskLimitationData;
            return;
        }
}

void LoaderMissionsData::Clear() {
    gameConfig = {};
    missionTargetData.clear();
    taskLimitationData.clear();
    if (_title) _title->text = "null";
    if (_gridSetter) _gridSetter->ClearCells();
}

}  // namespace Core::Game::Mission
