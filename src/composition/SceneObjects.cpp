/*
 * Builds the pieces that scenes share: the audio object, the laid-out canvas with its windows, the
 * ad overlay and the developer tools. CreateLayout reads a scene's JSON, gets from WindowClasses a
 * registry pairing window names with the code that adds their components, loads the listed windows
 * through it, and only then builds the root. The helpers at the top prepare what some of those
 * windows are handed, such as row and button templates. CreateAudio and AddAdViews also leave an
 * InjectHook on their object, which hands over the remaining dependency when the scene is
 * injected.
 */
#include "src/composition/SceneObjects.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/AuthoredJson.h"
#include "engine/core/JsonUtility.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Resources.h"
#include "engine/render/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/ads/AdScreenView.h"
#include "src/ads/BannerStripView.h"
#include "src/composition/InjectHook.h"
#include "src/composition/MissionHud.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioClipCache.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"
#include "src/frame/FpsCounterView.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LocalizedText.h"
#include "src/frame/TimeManager.h"
#include "src/frame/WindowTemplates.h"
#include "src/meta/CollectionCardView.h"
#include "src/meta/CollectionItemView.h"
#include "src/meta/CollectionsWindow.h"
#include "src/meta/CompletePurchaseWindow.h"
#include "src/meta/NoInternetWindow.h"
#include "src/meta/PopupTextWindow.h"
#include "src/meta/SettingWindow.h"
#include "src/meta/ShopConfig.h"
#include "src/meta/ShopWindow.h"
#include "src/modes/CompleteWindow.h"
#include "src/modes/EntranceMissionsTaskWindow.h"
#include "src/modes/MissionButton.h"
#include "src/modes/MissionCompleteWindow.h"
#include "src/modes/MissionFailWindow.h"
#include "src/modes/MissionsPanelWindow.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

// Does not return null: a missing component throws, so callers store the pointer unchecked. The
// what argument only words the message, as in "The collection row's Icon lacks the component it
// needs".
template <typename T>
T* ComponentAt(Engine::GameObject& root, const char* what, const std::string& path) {
    T* component = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!component) throw std::logic_error(std::string("The ") + what + "'s " + path + " lacks the component it needs");
    return component;
}

std::shared_ptr<const Engine::Template> CollectionRowTemplate() {
    return LayoutAsset::LoadTemplate("Windows/CollectionItemView.json", "collection row", [](Engine::GameObject& root) {
        constexpr const char* what = "collection row";
        // The braces fill the view's fields by position. BuyButton and SelectButton have the same
        // type, so swapping them would still compile and cross their actions. "Selected" is passed
        // as the object itself, not as a component on it.
        root.AddComponent<Windows::ItemsView::CollectionItemView>().SetEditorFields({
            ComponentAt<Engine::Image>(root, what, "Icon"),
            ComponentAt<LocalizedText>(root, what, "Title"),
            &LayoutAsset::Element(root, "Selected"),
            ComponentAt<Engine::Button>(root, what, "BuyButton"),
            ComponentAt<Engine::Button>(root, what, "SelectButton"),
        });
    });
}

std::shared_ptr<const Engine::Template> CollectionCardTemplate() {
    return LayoutAsset::LoadTemplate(
        "Windows/CollectionCardView.json", "collection card", [](Engine::GameObject& root) {
            constexpr const char* what = "collection card";
            // Icon comes before UnKnowIcon; both are images, so the compiler would not notice them
            // exchanged.
            root.AddComponent<Windows::ItemsView::CollectionCardView>().SetEditorFields(
                ComponentAt<Engine::Text>(root, what, "Value"), ComponentAt<Engine::Image>(root, what, "Icon"),
                ComponentAt<Engine::Image>(root, what, "UnKnowIcon"));
        });
}

// The missions list's button, from its authored layout.
std::shared_ptr<const Engine::Template> MissionButtonTemplate() {
    return LayoutAsset::LoadTemplate("Windows/MissionButton.json", "mission button", [](Engine::GameObject& root) {
        root.AddComponent<Game::Mission::MissionButton>();
    });
}

// The entrance window's own icon tables, written in its template file.
std::pair<std::vector<Game::Mission::EntranceMissionsTaskWindow::TaskRow>,
          std::vector<Game::Mission::EntranceMissionsTaskWindow::LimitRow>>
EntranceIconTables() {
    // Read stays outside the try, so its errors pass through unchanged; only a failure while
    // building the two tables is reported through Fail together with this asset. Fail must not
    // return, since no value follows it.
    const LayoutAsset asset("Windows/EntranceMissionsTaskWindow.json", "window template");
    const auto json = asset.Read();
    try {
        return {MissionHud::TaskIconTable(json), MissionHud::LimitIconTable(json)};
    } catch (const std::exception& e) {
        asset.Fail(e.what());
    }
}

}  // namespace

// Each entry maps a class name to a function that adds that window's component to a root. The
// captured row, card and button templates and the icon tables are requested while this method
// runs, not when a window is made, so a broken one fails CreateLayout even for a scene that lists
// none of those windows.
WindowSystem::WindowTemplates SceneObjects::WindowClasses() {
    WindowSystem::WindowTemplates templates;
    templates.RegisterClass("SettingWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::SettingWindow>();
    });
    templates.RegisterClass("NoInternetWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::NoInternetWindow>();
    });
    templates.RegisterClass("PopupTextWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::PopupTextWindow>();
    });
    // The paths given here name the same elements the function below looks up, so renaming one in
    // the layout means changing both places.
    templates.RegisterClass(
        "CollectionsWindow", {{"Panel/Items", "Panel/Cards"}, {"Panel/CloseButton"}},
        [row = CollectionRowTemplate(),
         card = CollectionCardTemplate()](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
            constexpr const char* what = "collections window";
            auto& window = root.AddComponent<Windows::CollectionsWindow>();
            // The function holds shared pointers to the row and card templates, so they live as
            // long as it does and every window it builds gets the same two.
            window.SetEditorFields({ComponentAt<Engine::Button>(root, what, "Panel/CloseButton"),
                                    &LayoutAsset::Element(root, "Panel/Items").transform(),
                                    &LayoutAsset::Element(root, "Panel/Cards").transform(), row, card});
            return window;
        });
    templates.RegisterClass("CompleteWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Game::UI::CompleteWindow>();
    });
    templates.RegisterClass("CompletePurchaseWindow", [](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
        return root.AddComponent<Windows::CompletePurchaseWindow>();
    });
    // The shop's template names its goods ("shopConfig"), read with the template.
    templates.RegisterClass(
        "ShopWindow", WindowSystem::WindowTemplates::ClassLoader([](const Json& window, const LayoutAsset& asset) {
            // The contains test has to come first: window is const, and operator[] on a const JSON
            // object must not be given a missing key.
            if (!window.contains("shopConfig") || !window["shopConfig"].is_string())
                asset.Fail("the shop names no \"shopConfig\"");
            // Loaded once when the template is loaded; the returned function captures the pointer,
            // so all shops it builds share one read-only config.
            auto config = std::make_shared<const Shop::ShopConfig>(
                Shop::ShopConfig::Load(window["shopConfig"].get<std::string>()));
            return [config](Engine::GameObject& root) -> WindowSystem::BaseWindow& {
                auto& shop = root.AddComponent<Windows::ShopWindow>();
                shop.SetShopConfig(config);
                return shop;
            };
        }));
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
                                // The pair keeps the order of EntranceIconTables: task rows first,
                                // limit rows second.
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

Audio::AudioSystem& SceneObjects::CreateAudio(Engine::Scene& scene) {
    auto& clips = *scene.Container().ResolveLongLived<Audio::AudioClipCache>();
    Engine::GameObject& object = scene.CreateObject("AudioSystem");
    // Two sources on one object, one for sounds and one for music. They share a type, so the order
    // in SetEditorFields below decides which plays what.
    auto& sounds = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Engine::AudioSource>();
    auto& audio = object.AddComponent<Audio::AudioSystem>();
    const auto json = Engine::JsonUtility::Parse(Engine::Resources::LoadText("AudioData.json"));
    Audio::AudioData data;
    // Only an authoring error gains the file name here; the file is loaded and parsed above,
    // outside the try, so a failure there passes through as it is. The two loaders send sounds to
    // Get and music to GetMusic.
    try {
        data = Audio::AudioData::FromJson(
            json, [&clips](const std::string& file) { return clips.Get(file); },
            [&clips](const std::string& file) { return clips.GetMusic(file); });
    } catch (const Engine::AuthoredJson::Error& error) {
        throw std::runtime_error(std::string("The audio data AudioData.json is broken: ") + error.what());
    }
    audio.SetEditorFields(std::move(data), &sounds, &music);
    // The settings manager is resolved when the hook runs, not now. The captured reference relies
    // on the audio component living on the same object as the hook.
    object.AddComponent<InjectHook>([&audio](Engine::DiContainer& container) {
        audio.Constructor(*container.ResolveLongLived<ApplicationSettingManager>());
    });
    return audio;
}

// For a scene named "Menu" this reads Scenes/Menu.json. The list checks and the window loading
// come before CreateObject, so a failure in them leaves no half-built root in the scene.
SceneObjects::Layout SceneObjects::CreateLayout(Engine::Scene& scene, const std::string& sceneName) {
    const std::string file = "Scenes/" + sceneName + ".json";
    const LayoutAsset asset(file, "scene layout");
    auto json = std::make_shared<Json>(asset.Read());
    // Without this test, operator[] on the non-const JSON would insert a null "layout" instead of
    // failing.
    if (!json->contains("layout")) asset.Fail("it has no \"layout\"");
    // This reference points into the JSON object, and ordered_json keeps its members in a vector,
    // so adding a key while the reference is in use could leave it dangling. The "windows" key is
    // therefore tested with contains before it is indexed.
    const Json& layout = (*json)["layout"];
    asset.Check(layout);
    std::vector<std::string> windowFiles;
    // The list is optional: without it windowFiles stays empty. When present, it must be an array
    // and each entry a string, otherwise the layout is refused.
    if (json->contains("windows")) {
        if (!(*json)["windows"].is_array()) asset.Fail("\"windows\" must be a list of window templates");
        for (const auto& window : (*json)["windows"]) {
            if (!window.is_string()) asset.Fail("\"windows\" must be a list of window templates");
            windowFiles.push_back(window.get<std::string>());
        }
    }

    Layout made;
    made.windows = WindowClasses().LoadAll(windowFiles);
    Engine::GameObject& root = scene.CreateObject(layout["name"].get<std::string>());
    asset.Build(layout, root);
    // Filling comes after Build so that the layout cannot overwrite it. The root must have its
    // RectTransform by now, as the pointer is used unchecked.
    root.GetComponent<Engine::RectTransform>()->SetFill();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingLayerName = Const::UiLayer;
    made.root = &root;
    // Moves the pointer, not the JSON itself. The fields hold the whole file, "layout" and
    // "windows" included.
    made.fields = std::move(json);
    return made;
}

AdsSystem::AdScreenView& SceneObjects::AddAdViews(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("AdOverlay");
    auto& screen = object.AddComponent<AdsSystem::AdScreenView>();
    object.AddComponent<AdsSystem::BannerStripView>();
    // Only the full-screen view is handed the time manager at injection; the banner strip on the
    // same object gets nothing here.
    object.AddComponent<InjectHook>(
        [&screen](Engine::DiContainer& container) { screen.Construct(container.ResolveLongLived<TimeManager>()); });
    return screen;
}

void SceneObjects::AddDeveloperTools(Engine::Scene& scene, const DeveloperOptions& options) {
    // With the flag off, no object is created at all.
    if (options.showFps) scene.CreateObject("FpsCounter").AddComponent<FpsCounterView>().SetEditorFields(true);
}

}  // namespace Core
