#include "src/composition/SceneObjects.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/JsonUtility.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/composition/InjectHook.h"
#include "src/composition/MissionHud.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioClipCache.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"
#include "src/frame/FpsCounterView.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowTemplates.h"
#include "src/meta/NoInternetWindow.h"
#include "src/meta/SettingWindow.h"
#include "src/modes/CompleteWindow.h"
#include "src/modes/EntranceMissionsTaskWindow.h"
#include "src/modes/MissionButton.h"
#include "src/modes/MissionCompleteWindow.h"
#include "src/modes/MissionFailWindow.h"
#include "src/modes/MissionsPanelWindow.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

// The missions list's button, from its authored layout.
std::shared_ptr<const Engine::Template> MissionButtonTemplate() {
    const LayoutAsset asset("Windows/MissionButton.json", "mission button");
    auto json = asset.Read();
    asset.Check(json);
    const std::string name = json["name"].get<std::string>();
    return std::make_shared<Engine::Template>(name, [json = std::move(json), asset](Engine::GameObject& root) {
        asset.Build(json, root);
        root.AddComponent<Game::Mission::MissionButton>();
    });
}

// The entrance window's own icon tables, written in its template file.
std::pair<std::vector<Game::Mission::EntranceMissionsTaskWindow::TaskRow>,
          std::vector<Game::Mission::EntranceMissionsTaskWindow::LimitRow>>
EntranceIconTables() {
    const LayoutAsset asset("Windows/EntranceMissionsTaskWindow.json", "window template");
    const auto json = asset.Read();
    try {
        return {MissionHud::TaskIconTable(json), MissionHud::LimitIconTable(json)};
    } catch (const std::exception& e) {
        asset.Fail(e.what());
    }
}

WindowSystem::WindowTemplates GameWindowClasses() {
    WindowSystem::WindowTemplates templates;
    templates.RegisterClass("SettingWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::SettingWindow>();
    });
    templates.RegisterClass("NoInternetWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::NoInternetWindow>();
    });
    templates.RegisterClass("CompleteWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Game::UI::CompleteWindow>();
    });
    templates.RegisterClass(
        "MissionsPanelWindow",
        [buttonTemplate = MissionButtonTemplate()](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
            auto& window = root.AddComponent<Game::Mission::MissionsPanelWindow>();
            window.SetEditorFields(buttonTemplate);
            return window;
        });
    templates.RegisterClass("EntranceMissionsTaskWindow",
                            [tables = EntranceIconTables()](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
                                auto& window = root.AddComponent<Game::Mission::EntranceMissionsTaskWindow>();
                                window.SetEditorFields(tables.first, tables.second);
                                return window;
                            });
    templates.RegisterClass("MissionCompleteWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Game::Mission::MissionCompleteWindow>();
    });
    templates.RegisterClass("MissionFailWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Game::Mission::MissionFailWindow>();
    });
    return templates;
}

}  // namespace

Audio::AudioSystem& SceneObjects::CreateAudio(Engine::Scene& scene) {
    auto& clips = *scene.Container().ResolveLongLived<Audio::AudioClipCache>();
    Engine::GameObject& object = scene.CreateObject("AudioSystem");
    auto& sounds = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Engine::AudioSource>();
    auto& audio = object.AddComponent<Audio::AudioSystem>();
    const auto json = Engine::JsonUtility::Parse(Engine::Resources::LoadText("AudioData.json"));
    audio.SetEditorFields(Audio::AudioData::FromJson(
                              json, [&clips](const std::string& file) { return clips.Get(file); },
                              [&clips](const std::string& file) { return clips.GetMusic(file); }),
                          &sounds, &music);
    object.AddComponent<InjectHook>([&audio](Engine::DiContainer& container) {
        audio.Constructor(*container.ResolveLongLived<ApplicationSettingManager>());
    });
    return audio;
}

SceneObjects::Layout SceneObjects::CreateLayout(Engine::Scene& scene, const std::string& sceneName) {
    const std::string file = "Scenes/" + sceneName + ".json";
    const LayoutAsset asset(file, "scene layout");
    auto json = std::make_shared<Json>(asset.Read());
    if (!json->contains("layout")) asset.Fail("it has no \"layout\"");
    const Json& layout = (*json)["layout"];
    asset.Check(layout);
    std::vector<std::string> windowFiles;
    if (json->contains("windows")) {
        if (!(*json)["windows"].is_array()) asset.Fail("\"windows\" must be a list of window templates");
        for (const auto& window : (*json)["windows"]) {
            if (!window.is_string()) asset.Fail("\"windows\" must be a list of window templates");
            windowFiles.push_back(window.get<std::string>());
        }
    }

    Layout made;
    made.windows = GameWindowClasses().LoadAll(windowFiles);
    Engine::GameObject& root = scene.CreateObject(layout["name"].get<std::string>());
    asset.Build(layout, root);
    root.GetComponent<Engine::RectTransform>()->SetFill();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingLayerName = Const::UiLayer;
    made.root = &root;
    made.fields = std::move(json);
    return made;
}

void SceneObjects::AddDeveloperTools(Engine::Scene& scene, const DeveloperOptions& options) {
    if (options.showFps) scene.CreateObject("FpsCounter").AddComponent<FpsCounterView>().SetEditorFields(true);
}

}  // namespace Core
