#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInstaller.h"

namespace Engine {
class Template;
}
namespace Core::Game::Mission {
class MissionPanelView;
}
namespace Core::Game::UI {
class MissionUpPanel;
}

namespace DI {

// The user interface of both game scenes: the mission bar and the mission panel where the scene has them (the
// mission scene), then the window service over the scene's window templates.
class GameUiInstaller final : public Engine::IInstaller {
public:
    using WindowPool = std::vector<std::shared_ptr<const Engine::Template>>;

    explicit GameUiInstaller(WindowPool baseWindows, Core::Game::UI::MissionUpPanel* missionUpPanel = nullptr,
                             Core::Game::Mission::MissionPanelView* missionPanelView = nullptr)
        : _baseWindows(std::move(baseWindows)), _missionUpPanel(missionUpPanel), _missionPanelView(missionPanelView) {}

    void Install(Engine::DiContainer& container) override;

private:
    WindowPool _baseWindows;
    Core::Game::UI::MissionUpPanel* _missionUpPanel;
    Core::Game::Mission::MissionPanelView* _missionPanelView;
};

}  // namespace DI
