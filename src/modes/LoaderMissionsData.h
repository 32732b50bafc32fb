#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/board/GameConfig.h"
#include "src/modes/TaskLimitationData.h"
#include "src/modes/TaskTargetData.h"

namespace Engine {
class Text;
}

namespace Core::Game::Mission {

class GridSetter;
struct EditedMissionList;

// The mission layout editor: loads one mission's board, tasks and limits into a working copy shown on the grid, and
// puts the edited copy back into the mission list.
class LoaderMissionsData final : public Engine::Component {
public:
    static constexpr const char* Prefix = "Mission";

    void SetEditorFields(GridSetter* gridSetter, Engine::Text* title,
                         std::shared_ptr<EditedMissionList> missionSettingsHolder);

    Game::GameConfig gameConfig;
    std::vector<TaskTargetData> missionTargetData;
    std::vector<TaskLimitationData> taskLimitationData;
    int missionNumber = 0;

    void LoadMission();
    void SaveMission();
    void Clear();

    // "Mission" followed by the number; "Mission01" names mission 1 as well.
    static bool IsAssetOf(const std::string& assetName, int number);

private:
    Engine::WeakRef<GridSetter> _gridSetter;
    Engine::WeakRef<Engine::Text> _title;
    std::shared_ptr<EditedMissionList> _missionSettingsHolder;
};

}  // namespace Core::Game::Mission
