/*
 * Lists a mission's goals and limits as two rows of icons before play, then closes on the OK
 * button or after a set time. Show takes the mission from the setting holder, rebuilds both rows
 * from the icon templates and starts the timed close. Button and timer meet in CloseAndStart,
 * which hides the window and runs the callback from the open data at most once. One cancellation
 * source stands for the running wait and is replaced at each show.
 */
#include "src/modes/EntranceMissionsTaskWindow.h"

#include <any>
#include <stdexcept>
#include <string>

#include "engine/core/Color.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Delay.h"
#include "src/board/GameSettingHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/GameTimer.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/TaskProgressIcon.h"

namespace Core::Game::Mission {
namespace {

const Engine::Color IconColor{0.0f, 0.48131f, 0.735849f, 1.0f};
const Engine::Color IconInnerColor{0.3058824f, 0.7372549f, 0.9294118f, 1.0f};
constexpr float IconGap = 36.0f;

Engine::RectTransform& RectAt(Engine::GameObject& root, const char* path) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&LayoutAsset::Element(root, path).transform());
    if (!rect) throw std::logic_error(std::string("The entrance window's ") + path + " is not a UI element");
    return *rect;
}

// The icons of a row side by side, centred under their parent, in the order they were made.
void CentreInRow(Engine::RectTransform& parent) {
    const int count = parent.childCount();
    float width = 0.0f;
    for (int i = 0; i < count; ++i)
        if (auto* icon = dynamic_cast<Engine::RectTransform*>(&parent.GetChild(i))) width += icon->sizeDelta.x;
    // Three icons 100 wide take 300 plus two gaps of 36, which is 372, so x starts at -186 and the
    // centres fall at -136, 0 and 136.
    float x = -0.5f * (width + IconGap * static_cast<float>(count - 1));
    for (int i = 0; i < count; ++i) {
        auto* icon = dynamic_cast<Engine::RectTransform*>(&parent.GetChild(i));
        if (!icon) continue;
        icon->SetAnchoredPosition({x + 0.5f * icon->sizeDelta.x, 0.0f});
        x += icon->sizeDelta.x + IconGap;
    }
}

}  // namespace

// Needed before the first Show: MakeIcon throws for a goal or limit whose type has no template
// here.
void EntranceMissionsTaskWindow::SetEditorFields(std::vector<TaskRow> taskProgressIconTemplates,
                                                 std::vector<LimitRow> limitsProgressIconTemplates) {
    _taskProgressIconTemplates = std::move(taskProgressIconTemplates);
    _limitsProgressIconTemplates = std::move(limitsProgressIconTemplates);
}

void EntranceMissionsTaskWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _limitsHeader = &LayoutAsset::Element(root, "Panel/LimitsHeader");
    _taskRoot = &RectAt(root, "Panel/TaskRoot");
    _limitRoot = &RectAt(root, "Panel/LimitRoot");
    auto* ok = LayoutAsset::Element(root, "Panel/OkButton").GetComponent<Engine::Button>();
    if (!ok) throw std::logic_error("The entrance window's Panel/OkButton is not a button");
    _onOk = ok->onClick.Subscribe([this] { OnConfirm(); });
}

void EntranceMissionsTaskWindow::Constructor(GameSettingHolder& gameSettingHolder) {
    _gameSettingHolder = &gameSettingHolder;
}

void EntranceMissionsTaskWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<GameSettingHolder>());
}

void EntranceMissionsTaskWindow::Show(const WindowSystem::OpenData& openData) {
    BaseWindow::Show(openData);
    // The holder can carry a setting that is not a mission's; the cast then gives null and the
    // window refuses to open its lists.
    _setting = std::dynamic_pointer_cast<const GameMissionSetting>(_gameSettingHolder->Setting());
    if (!_setting) throw std::logic_error("The entrance window opened without a mission being played");
    ShowTasks();
    ShowLimit();
    HideByTime(AutoCloseSeconds);
    // The stored type must be exactly std::function<void()>. A bare lambda placed in the open data
    // has a type of its own and is passed over.
    if (!openData.empty() && openData[0].type() == typeid(std::function<void()>))
        _callback = std::any_cast<std::function<void()>>(openData[0]);
}

void EntranceMissionsTaskWindow::ShowTasks() {
    // A second show of the window lists the mission once, not twice.
    ClearIcons(*_taskRoot);
    for (const TaskTargetData& task : _setting->Tasks) {
        ProgressIcon::TaskProgressIcon& icon = ShowTaskView(task.type);
        icon.Init(task);
        icon.SetColor(IconColor, IconInnerColor);
    }
    CentreInRow(*_taskRoot);
}

void EntranceMissionsTaskWindow::ShowLimit() {
    ClearIcons(*_limitRoot);
    for (const TaskLimitationData& limit : _setting->LimitationsData) {
        ProgressIcon::TaskProgressIcon& icon = ShowLimitationView(limit.Type);
        icon.Init(limit.TargetValue);
        icon.SetColor(IconColor, IconInnerColor);
        // The time icon is the countdown's own: it shows the limit as the countdown reads at its start, full.
        if (auto* timer = dynamic_cast<UI::GameTimer*>(&icon)) {
            timer->SetTimer(limit.TargetValue);
            if (auto* text = timer->_leftTime.Get()) {
                text->text = UI::GameTimer::Format(static_cast<float>(limit.TargetValue));
                text->color = IconColor;
            }
        }
    }
    CentreInRow(*_limitRoot);
    // A mission without limits hides the heading too, so it does not stand over an empty row.
    _limitsHeader->SetActive(!_setting->LimitationsData.empty());
}

ProgressIcon::TaskProgressIcon& EntranceMissionsTaskWindow::ShowTaskView(TaskType type) {
    return MakeIcon(
        MissionPanelView::GetProgressViewTemplate<ProgressIcon::TaskProgressIcon>(_taskProgressIconTemplates, type),
        *_taskRoot);
}

ProgressIcon::TaskProgressIcon& EntranceMissionsTaskWindow::ShowLimitationView(LimitationType type) {
    return MakeIcon(
        MissionPanelView::GetProgressViewTemplate<ProgressIcon::TaskProgressIcon>(_limitsProgressIconTemplates, type),
        *_limitRoot);
}

// Works for goals and limits alike: the template's root must carry a TaskProgressIcon or a class
// derived from it, such as the timer that ShowLimit looks for.
ProgressIcon::TaskProgressIcon& EntranceMissionsTaskWindow::MakeIcon(const Engine::Template* original,
                                                                     Engine::RectTransform& parent) {
    if (!original) throw std::runtime_error("The entrance window has no icon for a goal or limit of this mission");
    Engine::GameObject& made = Engine::Instantiate(*original, &parent);
    auto* icon = made.GetComponent<ProgressIcon::TaskProgressIcon>();
    if (!icon) throw std::logic_error("The icon template " + original->name() + " has no progress icon");
    return *icon;
}

void EntranceMissionsTaskWindow::ClearIcons(Engine::RectTransform& parent) {
    // Goes from the last child to the first, because detaching one shifts those after it; a
    // forward loop over three icons would skip the second.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        Engine::GameObject& old = parent.GetChild(i).gameObject();
        // Detached before it is destroyed, so that CentreInRow, which counts the parent's
        // children, measures the new icons alone whenever the destruction takes effect.
        old.transform().SetParent(nullptr, false);
        Engine::Destroy(&old);
    }
}

// Any earlier wait is cancelled first, so showing the window again restarts the full time and the
// old wait cannot close it early.
void EntranceMissionsTaskWindow::HideByTime(int seconds) {
    CancelAutoClose();
    _cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    // Nobody awaits the task, so it gets a weak reference and its own token rather than relying on
    // the window still existing.
    AutoClose(Engine::WeakRef<EntranceMissionsTaskWindow>(this), _cancellationTokenSource->Token(), seconds).Forget();
}

// Real time: a window that pauses the game still closes on time.
Engine::Task<> EntranceMissionsTaskWindow::AutoClose(Engine::WeakRef<EntranceMissionsTaskWindow> self,
                                                     Engine::CancellationToken token, int seconds) {
    auto wait = Engine::DelayOrCancelled(seconds * 1000, Engine::DelayType::Real, token);  // named: see the notes
    co_await wait;
    // During the wait the window may have been destroyed or the wait cancelled, so both are
    // checked before the window is touched. The token is a copy and can be asked even after its
    // source is gone.
    if (!self || token.IsCancellationRequested()) co_return;
    self->CloseAndStart();
}

void EntranceMissionsTaskWindow::OnConfirm() {
    // Stops the timer before closing; otherwise its wait could end later and close the window a
    // second time.
    CancelAutoClose();
    CloseAndStart();
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr)
        audio->PlaySound(Audio::Sound::MenuClick);
}

// A window already hidden some other way is not hidden again: each hide gives back one pause, and this one would
// be another window's.
void EntranceMissionsTaskWindow::CloseAndStart() {
    if (IsOpen()) Hide();
    // Emptied before the call, so a second close finds nothing to run, and a callback that shows
    // this window again can store a new one without losing it. The local copy also keeps the
    // function alive while it runs. The callback is called even if the window was already hidden.
    auto callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}

// Does nothing when no wait was started, so every path may call it freely. Cancelling comes before
// the reset because the waiting task learns of the end through its token.
void EntranceMissionsTaskWindow::CancelAutoClose() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

void EntranceMissionsTaskWindow::OnDestroy() {
    // Ends the wait along with the window, so no pending close outlives it.
    CancelAutoClose();
    BaseWindow::OnDestroy();
}

}  // namespace Core::Game::Mission
