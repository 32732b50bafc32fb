#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
class Scene;
class Template;
}  // namespace Engine

namespace Core::Game::Mission {
class MissionPanelView;
}
namespace Core::Game::UI {
class MissionUpPanel;
}

namespace Core {

// The mission scene's own interface and decorations: the bar with the mission panel and its icon templates, the
// backgrounds and the block under the board.
class MissionHud {
public:
    Game::UI::MissionUpPanel* missionUpPanel = nullptr;
    Game::Mission::MissionPanelView* missionPanelView = nullptr;

    // Builds it on the scene's laid-out canvas; the icon tables come from the scene file's fields.
    static MissionHud Create(Engine::Scene& scene, Engine::GameObject& layout, const nlohmann::ordered_json& fields);

    // A progress icon template from its authored file; its "icon" entry names the icon class.
    static std::shared_ptr<const Engine::Template> ProgressIconTemplate(const std::string& file);
};

}  // namespace Core
