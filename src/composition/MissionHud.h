#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/modes/LimitationType.h"
#include "src/modes/MissionProgressIconConcrete.h"
#include "src/modes/TaskType.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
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
    Engine::SpriteRenderer* cube = nullptr;  // the block under the board

    // Builds it on the scene's laid-out canvas; the icon tables come from the scene file's fields.
    static MissionHud Create(Engine::Scene& scene, Engine::GameObject& layout, const nlohmann::ordered_json& fields);

    // A progress icon template from its authored file; its "icon" entry names the icon class.
    static std::shared_ptr<const Engine::Template> ProgressIconTemplate(const std::string& file);
    // The icon tables of an authored file (the scene's, the entrance window's): "taskProgressIconTemplates" and
    // "limitsProgressIconTemplates", rows of a template file and a type.
    static std::vector<Game::Mission::ProgressIcon::MissionProgressIconConcrete<Game::Mission::TaskType>> TaskIconTable(
        const nlohmann::ordered_json& fields);
    static std::vector<Game::Mission::ProgressIcon::MissionProgressIconConcrete<Game::Mission::LimitationType>>
    LimitIconTable(const nlohmann::ordered_json& fields);
};

}  // namespace Core
