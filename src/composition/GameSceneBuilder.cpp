/*
 * Builds the classic and the mission scene in code: board objects are created outright, while the
 * interface comes from an authored layout whose elements get their components here. The board's
 * fields start in CreateBoard, gain their booster part in AddBoosters once the layout exists, and
 * are then moved into the core installer, so nothing may fill them after that. The camera follows
 * a similar path: it is made with the board and gets its upper and lower limits only when the
 * layout can supply them. Components that need services receive them later through InjectHook
 * callbacks, which run when the scene injects its objects.
 */
#include "src/composition/GameSceneBuilder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Animation.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/ads/AdScreenView.h"
#include "src/ads/BannerHolderView.h"
#include "src/board/BaseCamera.h"
#include "src/board/BoardTemplates.h"
#include "src/board/BoosterButton.h"
#include "src/board/BoosterData.h"
#include "src/board/GameEvents.h"
#include "src/board/GameMapDebug.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/board/GameUnitMap.h"
#include "src/board/SelectUnitView.h"
#include "src/composition/ClassicGameInstaller.h"
#include "src/composition/CoreGameInstaller.h"
#include "src/composition/GameUiInstaller.h"
#include "src/composition/InjectHook.h"
#include "src/composition/MissionGameInstaller.h"
#include "src/composition/MissionHud.h"
#include "src/composition/MissionTutorialTemplates.h"
#include "src/composition/SceneObjects.h"
#include "src/composition/SharedInstaller.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/ViewPoolConfig.h"
#include "src/modes/GameBottomPanel.h"
#include "src/modes/GameBottomPanelLift.h"
#include "src/modes/GameUpPanel.h"
#include "src/modes/MissionTutorialController.h"

namespace Core {
namespace {

// The bar above the board: the score and the settings button.
void CreateUpPanel(Engine::GameObject& layout) {
    auto& panel = LayoutAsset::Element(layout, "UpPanel").AddComponent<Game::UI::GameUpPanel>();
    // A lookup by component type gives null when the element lacks it, so both lookups are checked
    // before the panel gets them. A mistake in the layout then stops the scene's build with the
    // element's path in the message.
    auto* settingButton = LayoutAsset::Element(layout, "UpPanel/SettingButton").GetComponent<Engine::Button>();
    if (!settingButton) throw std::logic_error("The game scene's UpPanel/SettingButton is not a button");
    auto* score = LayoutAsset::Element(layout, "UpPanel/Score").GetComponent<Engine::Text>();
    if (!score) throw std::logic_error("The game scene's UpPanel/Score is not a text");
    panel.SetEditorFields(settingButton, score);
}

// The booster buttons' template, from its authored layout.
std::shared_ptr<const Engine::Template> BoosterButtonTemplate() {
    return LayoutAsset::LoadTemplate("Boosters/BoosterButton.json", "booster button", [](Engine::GameObject& root) {
        root.AddComponent<Game::Boosters::BoosterButton>();
    });
}

// Reads the list of booster names and loads one file for each, passing them on in the list's
// order.
std::vector<Game::Boosters::BoosterData> LoadBoosters() {
    const LayoutAsset asset("Boosters/BoosterList.json", "booster list");
    const auto json = asset.Read();
    // The json is const, and nlohmann's const operator[] must not be given a missing key, so
    // contains has to be tested first. It is also false when the top level is not an object, which
    // brings that case to the same message.
    if (!json.contains("boosters") || !json["boosters"].is_array()) asset.Fail("\"boosters\" must be a list");
    std::vector<std::string> files;
    for (const auto& file : json["boosters"]) {
        if (!file.is_string()) asset.Fail("\"boosters\" must be a list of booster files");
        // Entries are written without the extension: "Boosters/A" in the list becomes
        // "Boosters/A.json".
        files.push_back(file.get<std::string>() + ".json");
    }
    return Game::Boosters::BoosterData::LoadAll(files);
}

// The overlay of the unit choice, laid out in the scene's canvas under the panels; it starts see-through.
void AddBoosters(DI::CoreGameInstaller::Fields& core, Engine::GameObject& layout) {
    Engine::GameObject& overlay = LayoutAsset::Element(layout, "SelectUnitView");
    overlay.AddComponent<Engine::CanvasGroup>().alpha = 0.0f;
    auto& view = overlay.AddComponent<Game::Boosters::SelectUnitView>();
    view.SetEditorFields(overlay.GetComponent<Engine::Animation>());
    // A plain pointer to a component the scene owns; moving the fields into the installer later
    // does not change the address.
    core._selectUnitView = &view;
    core._boosters = LoadBoosters();
    core._boosterButton = BoosterButtonTemplate();
}

// The bar under the board that the booster buttons stand in, kept above the banner with the backdrops behind it.
void CreateBottomPanel(Engine::GameObject& layout, std::vector<Engine::WeakRef<Engine::RectTransform>> backdrops = {}) {
    // The classic scene passes no backdrops; the mission scene passes its lower band.
    Engine::GameObject& bar = LayoutAsset::Element(layout, "BottomPanel");
    bar.AddComponent<Game::UI::GameBottomPanel>().SetEditorFields(
        &LayoutAsset::Element(layout, "BottomPanel/Boosters").transform());
    bar.AddComponent<Game::UI::GameBottomPanelLift>().SetEditorFields(std::move(backdrops));
}

// The component exists as soon as the scene is built, but it has neither map nor events until the
// hook below has run.
Game::GameMapDebug& CreateDebug(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("GameMapDebug");
    auto& debug = object.AddComponent<Game::GameMapDebug>();
    // The hook sits on the same object as the component it captures by reference. Construct gets
    // plain references, so the hook hands over no ownership of the two services.
    object.AddComponent<InjectHook>([&debug](Engine::DiContainer& container) {
        debug.Construct(*container.ResolveLongLived<Game::GameUnitMap>(),
                        *container.ResolveLongLived<Game::GameEvents>());
    });
    return debug;
}

// The board camera frames the board itself, between the bars the scene gives it.
Game::BaseCamera& CreateCamera(Engine::Scene& scene, const Game::GameConfig& config) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    // The camera's x is half the difference of the board's sides: 0 for a square board, 1 for 7 by
    // 5, 0.5 for 6 by 5.
    object.transform().SetPosition({(config.Width - config.Height) * 0.5f, 0, -10});
    object.AddComponent<Engine::Camera>();
    return object.AddComponent<Game::BaseCamera>();
}

// Never returns null: a pointer dynamic_cast gives null for a plain transform, and that becomes an
// exception naming the path. The scene keeps ownership of the result.
Engine::RectTransform* RectAt(Engine::GameObject& layout, const std::string& path) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&LayoutAsset::Element(layout, path).transform());
    if (!rect) throw std::logic_error("The game scene's " + path + " is not a UI element");
    return rect;
}

// Merge hints and combo text float over the board on a screen canvas of their own.
Engine::RectTransform& CreateHintCanvas(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("HintCanvas");
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    object.AddComponent<Engine::Canvas>().sortingOrder = 5;
    return rect;
}

// The board and its sounds; the scene's mode adds the rest.
DI::CoreGameInstaller::Fields CreateBoard(Engine::Scene& scene, Game::BaseCamera*& camera) {
    Engine::SortingLayers::Define(
        {"Default", Game::BoardTemplates::GroundLayer, Game::BoardTemplates::UnitsLayer, Const::UiLayer});
    // The board's setting is read while the scene is still being built, so the holder must already
    // be resolvable from the scene's container and hold the setting of the board about to open.
    // The caller's pointer is null until this line.
    camera = &CreateCamera(scene, scene.Container().Resolve<Game::GameSettingHolder>()->Config());
    DI::CoreGameInstaller::Fields core;
    core._audioSystem = &SceneObjects::CreateAudio(scene);
    core._groundTile = Game::BoardTemplates::GroundTile();
    core._rootGroundTiles = &scene.CreateObject("GroundTiles").transform();
    core._gameUnitView = Game::BoardTemplates::GameUnitView();
    core._rootGameUnitView = &scene.CreateObject("GameUnits").transform();
    core._hintCanvas = &CreateHintCanvas(scene);
    core._gameMapDebug = &CreateDebug(scene);
    // Added ahead of the core installer, which has to wait until the layout has supplied the
    // booster fields.
    scene.AddInstaller<DI::SharedInstaller>(
        Views::ViewPoolConfig::Load("GameViewPoolConfig", &Game::BoardTemplates::PooledView));
    return core;
}

// Both orientations keep the banner at the bottom anchor; the placeholders are there for a scene that wants a
// position of its own.
AdsSystem::BannerHolderView& CreateBannerHolder(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("BannerHolderView");
    auto& view = object.AddComponent<AdsSystem::BannerHolderView>();
    // The loop runs over the addresses of the two settings, so each write lands in the view itself
    // and not in a copy. Each orientation gets a placeholder of its own.
    for (auto* setting : {&view.portraitOrientation, &view.landscapeOrientation}) {
        Engine::GameObject& placeholder = object.CreateChild("BannerPlaceholder");
        setting->rectTransform = &placeholder.ReplaceTransform<Engine::RectTransform>();
    }
    return view;
}

// A stroke on a full-screen ad is the ad's: the board takes none until it goes, then takes them as it did before; and
// a touch on it, the closing tap too, ends no tutorial step.
void KeepStrokesOffAds(Engine::Scene& scene) {
    auto& view = SceneObjects::AddAdViews(scene);
    view.gameObject().AddComponent<InjectHook>([&view](Engine::DiContainer& container) {
        // TryResolve lets one hook serve both scenes: without a tutorial controller in the
        // container this step is skipped.
        if (const auto tutorial = container.TryResolve<Game::Mission::MissionTutorialController>())
            tutorial->SetAdScreen(view);
        // The view stores the handler below, so it holds the swipe controller weakly; a shared
        // pointer there would keep the controller alive for as long as the handler.
        const std::weak_ptr<Game::GameSwipeController> swipe = container.TryResolve<Game::GameSwipeController>();
        // The lambda is mutable because enabledBefore must last from the call that covers the
        // board to the one that uncovers it.
        view.SetCoverHandler([swipe, enabledBefore = false](bool covering) mutable {
            const auto controller = swipe.lock();
            if (!controller) return;
            // With swipes on, covering stores true and switches them off, and uncovering puts true
            // back. With swipes already off, false is stored and they stay off afterwards. The
            // calls must alternate: a second covering call in a row would store the false set by
            // the first.
            if (covering)
                enabledBefore = std::exchange(controller->EnableSwipe, false);
            else
                controller->EnableSwipe = enabledBefore;
        });
    });
}

}  // namespace

void GameSceneBuilder::Build(Engine::Scene& scene) {
    Game::BaseCamera* camera = nullptr;
    DI::CoreGameInstaller::Fields core = CreateBoard(scene, camera);
    SceneObjects::Layout layout = SceneObjects::CreateLayout(scene, Const::GameScene);
    AddBoosters(core, *layout.root);
    CreateUpPanel(*layout.root);
    CreateBottomPanel(*layout.root);
    // The camera was made before the layout, so it gets the bars that bound its view only now.
    camera->SetEditorFields(RectAt(*layout.root, "UpPanel"), RectAt(*layout.root, "BottomPanel"));
    scene.AddInstaller<DI::CoreGameInstaller>(std::move(core));
    // The hook added here looks up its services on injection, not now, so it can go in before the
    // mode's own installer.
    KeepStrokesOffAds(scene);
    scene.AddInstaller<DI::ClassicGameInstaller>(CreateBannerHolder(scene));
    // Moves the window templates out of the layout, so this stays the last use of them. The
    // mission bar and panel are left at their null defaults.
    scene.AddInstaller<DI::GameUiInstaller>(std::move(layout.windows));
}

void GameSceneBuilder::BuildMission(Engine::Scene& scene) {
    Game::BaseCamera* camera = nullptr;
    DI::CoreGameInstaller::Fields core = CreateBoard(scene, camera);
    // Comes on top of the shared installer that CreateBoard has already added, with the views only
    // this scene pools.
    scene.AddInstaller<DI::SharedInstaller>(
        Views::ViewPoolConfig::Load("MissionViewPoolConfig", &MissionTutorialTemplates::PooledView));
    SceneObjects::Layout layout = SceneObjects::CreateLayout(scene, Const::MissionScene);
    AddBoosters(core, *layout.root);
    // DownBack serves twice: as the backdrop handed to the bottom bar's lift and, below, as the
    // camera's lower limit.
    CreateBottomPanel(*layout.root, {RectAt(*layout.root, "DownBack")});
    const MissionHud hud = MissionHud::Create(scene, *layout.root, *layout.fields);
    // The mission board stands between the coloured bands, on its block.
    camera->SetEditorFields(RectAt(*layout.root, "UpBack"), RectAt(*layout.root, "DownBack"));
    // The cube is handed to the camera in addition to the two bands, so the HUD has to be created
    // before this point.
    camera->AddFramed(hud.cube);
    scene.AddInstaller<DI::CoreGameInstaller>(std::move(core));
    KeepStrokesOffAds(scene);
    scene.AddInstaller<DI::MissionGameInstaller>(CreateBannerHolder(scene));
    scene.AddInstaller<DI::GameUiInstaller>(std::move(layout.windows), hud.missionUpPanel, hud.missionPanelView);
}

}  // namespace Core
