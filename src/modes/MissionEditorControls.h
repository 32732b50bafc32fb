#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Core::Game::Mission {

class EditorNumberField;
class LoaderMissionsData;
struct EditedMissionList;

// The layout editor's own buttons: choose the mission number, load it, put the grid back into the mission, write
// the mission's asset, clear. A write the mission check refuses leaves the file as it was and says why.
class MissionEditorControls final : public Engine::Component {
public:
    struct Fields {
        LoaderMissionsData* loader = nullptr;
        EditorNumberField* missionNumberField = nullptr;
        Engine::Button* loadButton = nullptr;
        Engine::Button* saveButton = nullptr;
        Engine::Button* writeButton = nullptr;
        Engine::Button* clearButton = nullptr;
        Engine::Text* status = nullptr;
    };

    void SetEditorFields(const Fields& fields, std::shared_ptr<EditedMissionList> missions);

    void Load();
    // Saves the grid into the mission, then writes the mission's file; true when written.
    bool Write();

    const std::string& status() const { return _statusText; }

protected:
    void Start() override;

private:
    void SetStatus(std::string text);

    Fields _fields;
    Engine::WeakRef<LoaderMissionsData> _loader;
    std::shared_ptr<EditedMissionList> _missions;
    std::string _statusText;
    Engine::ScopedSubscription _onLoad;
    Engine::ScopedSubscription _onSave;
    Engine::ScopedSubscription _onWrite;
    Engine::ScopedSubscription _onClear;
};

}  // namespace Core::Game::Mission
