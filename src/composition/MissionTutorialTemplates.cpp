/*
 * Turns the name of a tutorial view into a template by reading the file of that name in the
 * "Tutorial" folder. PooledView checks the file and picks one of two recipes: the full-screen
 * overlay for one fixed name, the arrow for any other. Sorting order and arrow placement are read
 * up front, so a bad value shows when the template is created, not when a view is made from it.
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
#include "src/frame/LayoutElement.h"
#include "src/frame/WindowTemplates.h"
#include "src/modes/MissionTutorialArrowView.h"
#include "src/modes/MissionTutorialView.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;
using Game::Mission::MissionTutorialArrowAdditionalData;

std::shared_ptr<Engine::Template> Overlay(const LayoutAsset& asset, const Json& json) {
    // Read outside the lambda, which then needs to carry only the number and not the JSON.
    const int sortingOrder = asset.Checked([&] { return WindowSystem::WindowTemplates::CanvasOrder(json); });
    auto element = std::make_shared<const LayoutElement>(asset.Describe(json));
    const std::string name = element->name;
    return std::make_shared<Engine::Template>(name,
                                              [element = std::move(element), sortingOrder](Engine::GameObject& root) {
                                                  LayoutAsset::Make(*element, root);
                                                  // Must follow Make, so that filling the parent
                                                  // overrides the placement from the file. The result
                                                  // is used without a null check, so the overlay's
                                                  // root needs a RectTransform.
                                                  root.GetComponent<Engine::RectTransform>()->SetFill();
                                                  auto& canvas = root.AddComponent<Engine::Canvas>();
                                                  canvas.sortingLayerName = Const::UiLayer;
                                                  canvas.sortingOrder = sortingOrder;
                                                  root.AddComponent<Game::Mission::MissionTutorialView>();
                                              });
}

// Without an "arrow" entry the default placement is used. An entry that cannot be read is an
// error, reported through the asset with the parser's own message added.
MissionTutorialArrowAdditionalData ArrowPlacement(const LayoutAsset& asset, const Json& json) {
    MissionTutorialArrowAdditionalData placement;
    if (!json.contains("arrow")) return placement;
    try {
        Engine::JsonUtility::Read(json["arrow"], placement);
    } catch (const std::exception& e) {
        asset.Fail(std::string("\"arrow\" must hold \"rotation\" and \"scale\": ") + e.what());
    }
    return placement;
}

std::shared_ptr<Engine::Template> Arrow(const LayoutAsset& asset, const Json& json) {
    const MissionTutorialArrowAdditionalData placement = ArrowPlacement(asset, json);
    auto element = std::make_shared<const LayoutElement>(asset.Describe(json));
    const std::string name = element->name;
    return std::make_shared<Engine::Template>(
        name, [element = std::move(element), placement](Engine::GameObject& root) {
            LayoutAsset::Make(*element, root);
            // The placement is held by value in the lambda, so each arrow made from this template
            // starts with the same rotation and scale.
            root.AddComponent<Game::Mission::MissionTutorialArrowView>().additionalData = placement;
        });
}

}  // namespace

std::shared_ptr<Engine::Template> MissionTutorialTemplates::PooledView(const std::string& name) {
    const std::string file = "Tutorial/" + name + ".json";
    // A view without a file is not an error here: the caller gets null and has to check for it. A
    // file that exists but is wrong goes through Fail instead.
    if (!Engine::Resources::Find(file)) return nullptr;
    const LayoutAsset asset(file, "tutorial view");
    const Json json = asset.Read();
    // Both recipes name their template after the file's "name", so this check keeps the template's
    // name equal to the one asked for. Asking for "A" fails if "Tutorial/A.json" calls itself "B".
    if (asset.Describe(json).name != name) asset.Fail("its \"name\" is not " + name);
    if (name == Const::MissionTutorialView) return Overlay(asset, json);
    return Arrow(asset, json);
}

}  // namespace Core
