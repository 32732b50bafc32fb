#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/frame/BaseWindow.h"
#include "src/modes/LimitationType.h"
#include "src/modes/MissionProgressIconConcrete.h"
#include "src/modes/TaskType.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Core::Game {
class GameSettingHolder;
}

namespace Core::Game::Mission {

class GameMissionSetting;
namespace ProgressIcon {
class TaskProgressIcon;
}

// The mission's goals and limits as icons before play begins. It closes on OK or by itself after four seconds of
// real time, and then runs the start callback it was opened with, once.
class EntranceMissionsTaskWindow final : public WindowSystem::BaseWindow {
public:
    using TaskRow = ProgressIcon::MissionProgressIconConcrete<TaskType>;
    using LimitRow = ProgressIcon::MissionProgressIconConcrete<LimitationType>;
    static constexpr int AutoCloseSeconds = 4;

    void SetEditorFields(std::vector<TaskRow> taskProgressIconTemplates,
                         std::vector<LimitRow> limitsProgressIconTemplates);
    void Constructor(GameSettingHolder& gameSettingHolder);
    void Inject(Engine::DiContainer& container) override;

    // Element 0 of the open data, when it is a std::function<void()>, is the start callback.
    void Show(const WindowSystem::OpenData& openData) override;
    void OnConfirm();
    void HideByTime(int seconds);
    void ShowTasks();
    void ShowLimit();
    ProgressIcon::TaskProgressIcon& ShowTaskView(TaskType type);
    ProgressIcon::TaskProgressIcon& ShowLimitationView(LimitationType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<> AutoClose(Engine::WeakRef<EntranceMissionsTaskWindow> self, Engine::CancellationToken token,
                                    int seconds);
    void CloseAndStart();
    void CancelAutoClose();
    ProgressIcon::TaskProgressIcon& MakeIcon(const Engine::Template* original, Engine::RectTransform& parent);
    static void ClearIcons(Engine::RectTransform& parent);

    Engine::WeakRef<Engine::GameObject> _limitsHeader;
    Engine::WeakRef<Engine::RectTransform> _taskRoot;
    Engine::WeakRef<Engine::RectTransform> _limitRoot;
    std::vector<TaskRow> _taskProgressIconTemplates;
    std::vector<LimitRow> _limitsProgressIconTemplates;
    Engine::ScopedSubscription _onOk;

    GameSettingHolder* _gameSettingHolder = nullptr;  // project-wide, outlives every window
    std::unique_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<const GameMissionSetting> _setting;
    std::function<void()> _callback;
};

}  // namespace Core::Game::Mission
