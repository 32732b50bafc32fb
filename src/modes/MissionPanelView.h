#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/BaseWindow.h"
#include "src/modes/LimitationType.h"
#include "src/modes/MissionProgressIconConcrete.h"
#include "src/modes/TaskType.h"

namespace Engine {
class Text;
}

namespace Core::Game::Mission {

// The mission's part of the heads-up display: its title, one icon per goal and limit of the run, and the
// fireworks of a win. It stands in the scene's interface; nothing opens it through the window service.
class MissionPanelView : public WindowSystem::BaseWindow {
public:
    // Set in the scene.
    Engine::WeakRef<Engine::RectTransform> fireWorksRoot;
    Engine::WeakRef<Engine::RectTransform> root;
    std::vector<ProgressIcon::MissionProgressIconConcrete<TaskType>> taskProgressIconTemplates;
    std::vector<ProgressIcon::MissionProgressIconConcrete<LimitationType>> limitsProgressIconTemplates;
    Engine::WeakRef<Engine::Text> numberMissionText;
    // Distance between the centres of neighbouring icons, in canvas units.
    float iconSpacing = 230.0f;

    static constexpr const char* TitleKey = "MISSION_PANEL_TITLE";

    void Init(int numberMission);
    void Complete();

    template <typename T>
    T& ShowTaskView(TaskType taskType) {
        return Show<T>(GetProgressViewTemplate<T>(taskProgressIconTemplates, taskType), "task");
    }
    template <typename T>
    T& ShowLimitationView(LimitationType limitationType) {
        return Show<T>(GetProgressViewTemplate<T>(limitsProgressIconTemplates, limitationType), "limitation");
    }

    // The first row of the type whose template carries an icon of class T; none when no row does.
    template <typename T, typename Type>
    static const Engine::Template* GetProgressViewTemplate(
        const std::vector<ProgressIcon::MissionProgressIconConcrete<Type>>& templates, Type type) {
        for (const auto& row : templates)
            if (row.type == type && row.taskProgressIcon &&
                row.taskProgressIcon->Prototype().template GetComponent<T>())
                return row.taskProgressIcon.get();
        return nullptr;
    }

private:
    template <typename T>
    T& Show(const Engine::Template* original, const char* kind) {
        if (!original || !root) throw std::runtime_error(std::string("The mission panel has no icon for this ") + kind);
        Engine::GameObject& icon = Engine::Instantiate(*original, root.Get());
        Arrange();
        return *icon.GetComponent<T>();
    }
    // The icons stand in one row, centred, in the order they were made.
    void Arrange();
};

}  // namespace Core::Game::Mission
