/*
 * Assembles the menu scene in one pass: camera and audio first, then the authored layout, then
 * components attached to named elements of that layout. The layout's root is the common starting
 * point, since the panels, their buttons and the exit animations are all looked up below it. The
 * two installers are added last because they carry pointers to components that must exist by then.
 */
#include "src/composition/MenuSceneBuilder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animation.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/GameSetting.h"
#include "src/composition/MenuInstaller.h"
#include "src/composition/MenuUiInstaller.h"
#include "src/composition/SceneObjects.h"
#include "src/frame/Const.h"
#include "src/frame/LayoutAsset.h"
#include "src/meta/LoadFromMenuAnimation.h"
#include "src/meta/MenuBottomPanel.h"
#include "src/meta/MenuCentralPanel.h"
#include "src/meta/MenuUpPanel.h"

namespace Core {
namespace {

// The component must already be on the element when the panels are wired, so a missing one throws
// with its path and the returned pointer is never null.
template <typename T>
T* ComponentAt(Engine::GameObject& root, const std::string& path) {
    T* component = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!component) throw std::logic_error("The menu's " + path + " lacks the component the menu needs there");
    return component;
}

// The list is optional: without an "exitAnimations" entry the loop runs over an empty array and
// the result is empty. A listed path whose element has no Animation throws, and the file's order
// is kept.
std::vector<Engine::Animation*> ExitAnimations(Engine::GameObject& root, const nlohmann::ordered_json& fields) {
    std::vector<Engine::Animation*> animations;
    for (const auto& path : fields.value("exitAnimations", nlohmann::ordered_json::array()))
        animations.push_back(ComponentAt<Engine::Animation>(root, path.get<std::string>()));
    return animations;
}

}  // namespace

void MenuSceneBuilder::Build(Engine::Scene& scene) {
    Engine::SortingLayers::Define({"Default", Const::UiLayer});
    scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    Audio::AudioSystem& audio = SceneObjects::CreateAudio(scene);
    SceneObjects::Layout layout = SceneObjects::CreateLayout(scene, Const::MenuScene);
    Engine::GameObject& root = *layout.root;

    auto& central = LayoutAsset::Element(root, "CentralPanel").AddComponent<Menu::UI::MenuCentralPanel>();
    central.SetEditorFields(ComponentAt<Engine::Button>(root, "CentralPanel/MissionsButton"),
                            ComponentAt<Engine::Button>(root, "CentralPanel/PlayButton"),
                            Game::GameSetting::LoadFromFile(Engine::Resources::PathOf("ClassicGameSetting.json")));
    auto& up = LayoutAsset::Element(root, "UpPanel").AddComponent<Menu::UI::MenuUpPanel>();
    up.SetEditorFields(ComponentAt<Engine::Button>(root, "UpPanel/SettingButton"),
                       ComponentAt<Engine::Text>(root, "UpPanel/GemBalance/Amount"),
                       ComponentAt<Engine::Button>(root, "UpPanel/GemBalance"));
    auto& bottom = LayoutAsset::Element(root, "BottomPanel").AddComponent<Menu::UI::MenuBottomPanel>();
    bottom.SetEditorFields(ComponentAt<Engine::Button>(root, "BottomPanel/ShopButton"),
                           ComponentAt<Engine::Button>(root, "BottomPanel/CollectionButton"));

    auto& exit = scene.CreateObject("LoadFromMenuAnimation").AddComponent<Menu::LoadFromMenuAnimation>();
    // The delay comes from the fields already loaded with the layout; the LayoutAsset is made here
    // only to run that lookup through Checked under the scene file's name.
    exit.SetEditorFields(ExitAnimations(root, *layout.fields),
                         LayoutAsset("Scenes/" + std::string(Const::MenuScene) + ".json", "scene layout").Checked([&] {
                             return Engine::AuthoredJson::WholeNumber(*layout.fields, "exitDelay", 0, 0);
                         }));

    SceneObjects::AddAdViews(scene);
    // The installer keeps both addresses as plain pointers, so the two components have to outlive
    // it.
    scene.AddInstaller<DI::MenuInstaller>(&exit, &audio);
    // The window templates are moved out of the layout, so layout.windows must not be read after
    // this statement.
    scene.AddInstaller<DI::MenuUiInstaller>(
        DI::MenuUiInstaller::Fields{&central, &up, &bottom, std::move(layout.windows)});
}

}  // namespace Core
