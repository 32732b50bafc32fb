#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/frame/BaseWindow.h"
#include "src/modes/MissionButton.h"

namespace Engine {
class Button;
class Template;
class Text;
class Transform;
}  // namespace Engine

namespace Core::Game {
class GameLoader;
}

namespace Core::Game::Mission {

class MissionDataHolder;
class MissionSettingsHolder;

// The missions list: one button per mission in play order, each opened, finished with its best stars, or blocked,
// and the star total against the most there is. A tap on a mission loads it.
class MissionsPanelWindow final : public WindowSystem::BaseWindow {
public:
    void SetEditorFields(std::shared_ptr<const Engine::Template> buttonTemplate);
    void Constructor(MissionDataHolder& missionDataHolder, GameLoader& gameLoader,
                     std::shared_ptr<const MissionSettingsHolder> missionSettingsHolder);
    void Inject(Engine::DiContainer& container) override;

    void Show(const WindowSystem::OpenData& openData) override;
    void Hide() override;
    void LoadMission(const MissionButton::Setting& setting);
    void OpenAllMissions();

    const std::vector<Engine::WeakRef<MissionButton>>& Buttons() const { return _buttons; }

protected:
    void Awake() override;

private:
    MissionButton::State GetStateButton(const std::string& guid, bool& existOpenedButton);
    void CreateMissionButtons();
    void UpdateMissionButtons();
    void ShowStars();

    Engine::WeakRef<Engine::Text> _starsCounter;
    Engine::WeakRef<Engine::Button> _closeButton;
    Engine::WeakRef<Engine::Button> _openAllMissions;
    Engine::WeakRef<Engine::Transform> _buttonContainer;
    std::shared_ptr<const Engine::Template> _buttonTemplate;
    std::vector<Engine::WeakRef<MissionButton>> _buttons;

    // Project-wide services, which outlive every window.
    MissionDataHolder* _missionDataHolder = nullptr;
    GameLoader* _gameLoader = nullptr;
    std::shared_ptr<const MissionSettingsHolder> _missionSettingsHolder;
    Engine::ScopedSubscription _onClose;
};

}  // namespace Core::Game::Mission
