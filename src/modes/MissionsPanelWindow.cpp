/*
 * Builds the mission list on first use and afterwards keeps it in step with the saved progress.
 * Awake finds the layout's elements, injection supplies the progress, the loader and the mission
 * settings, and Show then creates the buttons or refreshes those it has. Both passes walk the
 * missions in order, because a button's state depends on the ones before it. A tap runs back
 * through LoadMission to the game loader.
 */
#include "src/modes/MissionsPanelWindow.h"

#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollList.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/GameLoader.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowInfrastructure.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Core::Game::Mission {
namespace {

// Hands back a reference, so a layout element without the expected component stops here with its
// path in the message, not later at a null pointer.
template <typename T>
T& ElementAt(Engine::GameObject& root, const char* path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error(std::string("The missions list's ") + path + " has the wrong kind");
    return *found;
}

}  // namespace

void MissionsPanelWindow::SetEditorFields(std::shared_ptr<const Engine::Template> buttonTemplate) {
    _buttonTemplate = std::move(buttonTemplate);
}

void MissionsPanelWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _starsCounter = &ElementAt<Engine::Text>(root, "Panel/StarsCounter/Amount");
    _closeButton = &ElementAt<Engine::Button>(root, "Panel/CloseButton");
    _openAllMissions = &ElementAt<Engine::Button>(root, "Panel/OpenAllMissions");
    // The list scrolls: its content stacks the buttons from the top.
    Engine::GameObject& list = LayoutAsset::Element(root, "Panel/List");
    // This path starts at the list object, not at the window's root as the ones above do.
    auto& content = ElementAt<Engine::RectTransform>(list, "Content");
    auto& scroll = list.AddComponent<Engine::ScrollList>();
    scroll.content = &content;
    scroll.spacing = 18.0f;
    _buttonContainer = &content;
    _onClose = _closeButton->onClick.Subscribe([this] { Hide(); });
}

void MissionsPanelWindow::Constructor(MissionDataHolder& missionDataHolder, GameLoader& gameLoader,
                                      std::shared_ptr<const MissionSettingsHolder> missionSettingsHolder) {
    _missionDataHolder = &missionDataHolder;
    _gameLoader = &gameLoader;
    _missionSettingsHolder = std::move(missionSettingsHolder);
}

void MissionsPanelWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    // The settings are resolved as a shared pointer and held by this window, while the two
    // long-lived services are kept as plain pointers.
    Constructor(*container.ResolveLongLived<MissionDataHolder>(), *container.ResolveLongLived<GameLoader>(),
                container.Resolve<MissionSettingsHolder>());
}

void MissionsPanelWindow::Show(const WindowSystem::OpenData& openData) {
    BaseWindow::Show(openData);
    // An empty vector stands for "not built yet". If there are no missions at all, the next Show
    // runs the creation again, which adds nothing.
    if (_buttons.empty()) {
        CreateMissionButtons();
    } else {
        UpdateMissionButtons();
    }
    ShowStars();
}

void MissionsPanelWindow::Hide() {
    BaseWindow::Hide();
    // Infrastructure may be null, and the window then hides without a sound.
    if (auto* audio = Infrastructure() ? Infrastructure()->AudioSystem() : nullptr)
        audio->PlaySound(Audio::Sound::MenuClick);
}

void MissionsPanelWindow::LoadMission(const MissionButton::Setting& setting) {
    _gameLoader->LoadMissionGame(setting);
}

void MissionsPanelWindow::OpenAllMissions() {
    _missionDataHolder->OpenAllMissions();
    // The buttons keep the state they were last given, so the new progress has to be pushed to
    // them. Before the first Show there are none and the pass does nothing.
    UpdateMissionButtons();
}

// A guid that is not empty means the mission has a result. The first mission without one takes the
// open place and sets the flag, and those after it without a result are blocked. Results of yes,
// no, no, yes therefore give Finished, Opened, Blocked, Finished: a gap does not block a mission
// already won.
MissionButton::State MissionsPanelWindow::GetStateButton(const std::string& guid, bool& existOpenedButton) {
    if (!guid.empty()) return MissionButton::State::Finished;
    if (!existOpenedButton) {
        existOpenedButton = true;
        return MissionButton::State::Opened;
    }
    return MissionButton::State::Blocked;
}

void MissionsPanelWindow::CreateMissionButtons() {
    if (!_buttonTemplate) throw std::logic_error("The missions list has no button template");
    // Must start false for each pass and be carried through all missions in play order, or more
    // than one button could be opened.
    bool existOpenedButton = false;
    const auto& settings = _missionSettingsHolder->settings;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        Engine::GameObject& object = Engine::Instantiate(*_buttonTemplate, _buttonContainer.Get());
        auto* button = object.GetComponent<MissionButton>();
        if (!button) throw std::logic_error("The mission button template has no MissionButton");
        const MissionSaveData entry = _missionDataHolder->GetMissionDataByGuid(settings[i]->Guid);
        // Init takes the position counted from 1, so index 0 is passed as 1.
        button->Init(
            settings[i], static_cast<int>(i) + 1,
            [this](const MissionButton::Setting& setting) { LoadMission(setting); },
            Infrastructure() ? Infrastructure()->AudioSystem() : nullptr);
        button->SetAmountStars(entry.stars);
        button->SetState(GetStateButton(entry.guid, existOpenedButton));
        _buttons.emplace_back(button);
    }
}

void MissionsPanelWindow::UpdateMissionButtons() {
    bool existOpenedButton = false;
    for (const auto& ref : _buttons) {
        MissionButton* button = ref.Get();
        // A button that is gone is skipped before the flag is touched, so it cannot use up the
        // open place.
        if (!button) continue;
        const MissionSaveData entry = _missionDataHolder->GetMissionDataByGuid(button->GetSetting()->Guid);
        button->SetAmountStars(entry.stars);
        button->SetState(GetStateButton(entry.guid, existOpenedButton));
    }
}

void MissionsPanelWindow::ShowStars() {
    // With 7 stars won out of 30 the text reads "7/30".
    if (auto* counter = _starsCounter.Get())
        counter->text = std::to_string(_missionDataHolder->CurrStars()) + "/" +
                        std::to_string(_missionSettingsHolder->TotalStars());
}

}  // namespace Core::Game::Mission
