/*
 * Turns a view name into a template made from that view's JSON layout. PooledView reads and checks
 * the layout, then hands it to Overlay or Arrow, which read the extra fields at once and return a
 * template whose callback builds the tree and adds the view component. Each callback keeps its own
 * copies of the JSON and the asset, so it can run after PooledView has returned.
 */
#include "src/composition/MissionTutorialTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/Const.h"
#include "src/frame/LayoutAsset.h"
#include "src/modes/MissionTutorialArrowView.h"
#include "src/modes/MissionTutorialView.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;
using Game::Mission::MissionTutorialArrowAdditionalData;

std::shared_ptr<Engine::Template> Overlay(const LayoutAsset& asset, Json json) {
    int sortingOrder = 0;
    if (json.contains("canvas")) {
        const Json& canvas = json["canvas"];
        // Checked before value(), which would quietly turn a number such as 1.5 into 1.
        if (canvas.contains("sortingOrder") && !canvas["sortingOrder"].is_number_integer())
            asset.Fail("\"sortingOrder\" has the wrong kind of value");
        sortingOrder = canvas.value("sortingOrder", 0);
    }
    // Copied out first, because the capture below moves the JSON away.
    const std::string name = json["name"].get<std::string>();
    return std::make_shared<Engine::Template>(name,
                                              [json = std::move(json), asset, sortingOrder](Engine::GameObject& root) {
                                                  asset.Build(json, root);
                                                  // Comes after Build, which gives the root its
                                                  // RectTransform, so the overlay fills its parent
                                                  // whatever placement the layout wrote.
                                                  root.GetComponent<Engine::RectTransform>()->SetFill();
                                                  auto& canvas = root.AddComponent<Engine::Canvas>();
                                                  canvas.sortingLayerName = Const::UiLayer;
                                                  canvas.sortingOrder = sortingOrder;
                                                  root.AddComponent<Game::Mission::MissionTutorialView>();
                                              });
}

MissionTutorialArrowAdditionalData ArrowPlacement(const LayoutAsset& asset, const Json& json) {
    MissionTutorialArrowAdditionalData placement;
    // "arrow" is optional: without it the arrow keeps the default placement.
    if (!json.contains("arrow")) return placement;
    try {
        Engine::JsonUtility::Read(json["arrow"], placement);
    } catch (const std::exception& e) {
        asset.Fail(std::string("\"arrow\" must hold \"rotation\" and \"scale\": ") + e.what());
    }
    return placement;
}

std::shared_ptr<Engine::Template> Arrow(const LayoutAsset& asset, Json json) {
    const MissionTutorialArrowAdditionalData placement = ArrowPlacement(asset, json);
    const std::string name = json["name"].get<std::string>();
    return std::make_shared<Engine::Template>(
        name, [json = std::move(json), asset, placement](Engine::GameObject& root) {
            asset.Build(json, root);
            root.AddComponent<Game::Mission::MissionTutorialArrowView>().additionalData = placement;
        });
}

}  // namespace

std::shared_ptr<Engine::Template> MissionTutorialTemplates::PooledView(const std::string& name) {
    const std::string file = "Tutorial/" + name + ".json";
    if (!Engine::Resources::Find(file)) return nullptr;
    const LayoutAsset asset(file, "tutorial view");
    Json json = asset.Read();
    asset.Check(json);
    // The layout's own name must equal the requested one, so a file copied under a new name but
    // not edited is refused.
    if (json["name"].get<std::string>() != name) asset.Fail("its \"name\" is not " + name);
    // Any other name that has a layout becomes an arrow, so a new kind of view needs its own
    // branch here.
    if (name == Const::MissionTutorialView) return Overlay(asset, std::move(json));
    return Arrow(asset, std::move(json));
}

}  // namespace Core
