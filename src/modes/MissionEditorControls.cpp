/*
 * Turns clicks on the layout editor's buttons into calls on the mission loader and the mission
 * list. Load brings a numbered mission into the editor, the save button puts the grid back into
 * the list, and Write does that and then hands the matching entry to MissionAssetWriter. Every
 * outcome goes through SetStatus, which keeps the text for callers and mirrors it to the label if
 * there is one.
 */
#include "src/modes/MissionEditorControls.h"

#include "engine/core/Log.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "src/modes/EditedMissionList.h"
#include "src/modes/EditorNumberField.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/LoaderMissionsData.h"
#include "src/modes/MissionAssetWriter.h"

namespace Core::Game::Mission {

void MissionEditorControls::SetEditorFields(const Fields& fields, std::shared_ptr<EditedMissionList> missions) {
    _fields = fields;
    _loader = fields.loader;
    _missions = std::move(missions);
}

// SetEditorFields must have run first: a button that is null here is skipped and never gets a
// handler.
void MissionEditorControls::Start() {
    if (_fields.loadButton) _onLoad = _fields.loadButton->onClick.Subscribe([this] { Load(); });
    if (_fields.saveButton)
        _onSave = _fields.saveButton->onClick.Subscribe([this] {
            if (_loader) _loader->SaveMission();
            SetStatus("Saved into the mission list; Write puts it in its file");
        });
    if (_fields.writeButton) _onWrite = _fields.writeButton->onClick.Subscribe([this] { Write(); });
    if (_fields.clearButton)
        _onClear = _fields.clearButton->onClick.Subscribe([this] {
            if (_loader) _loader->Clear();
        });
}

void MissionEditorControls::Load() {
    if (!_loader) return;
    int number = 0;
    // Text that does not parse leaves the loader's missionNumber alone, so the load then repeats
    // the number it already had.
    if (_fields.missionNumberField && _fields.missionNumberField->TryParse(number)) _loader->missionNumber = number;
    _loader->LoadMission();
    SetStatus({});
}

bool MissionEditorControls::Write() {
    if (!_loader || !_missions) return false;
    // The grid goes into the mission before the search, so the file receives what the editor shows
    // now.
    _loader->SaveMission();
    for (const auto& entry : _missions->settings) {
        if (!LoaderMissionsData::IsAssetOf(entry.assetName, _loader->missionNumber)) continue;
        if (const std::string refused = MissionAssetWriter::Write(entry.file, *entry.setting); !refused.empty()) {
            SetStatus("Not written: " + refused);
            Engine::Log::Warning(entry.file.string() + " not written: " + refused);
            return false;
        }
        SetStatus("Written " + entry.file.filename().string());
        return true;
    }
    SetStatus("No mission " + std::to_string(_loader->missionNumber) + " to write");
    return false;
}

void MissionEditorControls::SetStatus(std::string text) {
    _statusText = std::move(text);
    if (_fields.status) _fields.status->text = _statusText;
}

}  // namespace Core::Game::Mission
