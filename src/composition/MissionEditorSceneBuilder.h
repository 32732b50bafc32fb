#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// "MissionEditor", the designers' layout editor of one mission: its grid, the cell popup and the tool's buttons,
// built in code since its controls are the tool's own.
class MissionEditorSceneBuilder {
public:
    static constexpr const char* SceneName = "MissionEditor";

    // The mission the editor opens with; set before the scene loads.
    static void SetMissionNumber(int number);
    static void Build(Engine::Scene& scene);
};

}  // namespace Core
