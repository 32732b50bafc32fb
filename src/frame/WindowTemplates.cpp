/*
 * Turns authored JSON window descriptions into templates that can build the window's object tree
 * on demand. Classes are registered by name first, each with a loader and the elements it needs.
 * Load then looks the class up, checks the file against it, and captures the results in a closure
 * that runs for each build. File mistakes therefore surface at load, while building works from
 * data already parsed.
 */
#include "src/frame/WindowTemplates.h"

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LayoutElement.h"

namespace Core::WindowSystem {

int WindowTemplates::CanvasOrder(const nlohmann::ordered_json& json) {
    const auto canvas = json.find("canvas");
    if (canvas == json.end()) return 0;
    return Engine::AuthoredJson::Within("canvas",
                                        [&] { return Engine::AuthoredJson::WholeNumber(*canvas, "sortingOrder", 0); });
}

WindowTemplates::WindowTemplates() {
    RegisterClass("BaseWindow",
                  [](Engine::GameObject& root) -> BaseWindow& { return root.AddComponent<BaseWindow>(); });
}

void WindowTemplates::RegisterClass(std::string className, ClassBuilder builder) {
    // Adapts a plain builder to the loader form, so Load has a single path for both. The builder
    // is copied out on each call, so one registration can serve several templates.
    RegisterClass(std::move(className),
                  ClassLoader([builder = std::move(builder)](const nlohmann::ordered_json&, const LayoutAsset&) {
                      return builder;
                  }));
}

void WindowTemplates::RegisterClass(std::string className, ClassLoader loader) {
    // Replaces the whole entry, so registering a name again also clears the needs it had.
    _classes[std::move(className)] = {std::move(loader), {}};
}

void WindowTemplates::RegisterClass(const std::string& className, const Elements& needs, ClassBuilder builder) {
    RegisterClass(className, std::move(builder));
    // Must come after the call above, which resets the needs to empty.
    _classes[className].needs = needs;
}

std::shared_ptr<const Engine::Template> WindowTemplates::Load(const std::string& relativePath) const {
    const LayoutAsset asset(relativePath, "window template");
    nlohmann::ordered_json json = asset.Read();
    // The checks that follow rely on Fail not returning; further down, for instance, the class
    // iterator is dereferenced right after its own check.
    if (!json.contains("window") || !json["window"].is_object()) asset.Fail("it has no \"window\"");
    const nlohmann::ordered_json& window = json["window"];
    // Checked first because value() throws the JSON library's own type error for a non-string,
    // which would not name the file.
    if (window.contains("class") && !window["class"].is_string()) asset.Fail("\"class\" must be a name");
    const std::string className = window.value("class", "BaseWindow");
    const auto found = _classes.find(className);
    if (found == _classes.end()) asset.Fail("unknown window class \"" + className + "\"");
    const auto type = WindowTypeFromName(window.contains("windowType") && window["windowType"].is_string()
                                             ? window["windowType"].get<std::string>()
                                             : std::string());
    // A missing or non-string type arrives here as an empty name. None is refused too, since
    // WindowScenario uses it for a template without a window component.
    if (!type || *type == WindowType::None) asset.Fail("\"windowType\" names no window type");
    if (window.contains("pauseAtShow") && !window["pauseAtShow"].is_boolean())
        asset.Fail("\"pauseAtShow\" has the wrong kind of value");
    const bool pauseAtShow = window.value("pauseAtShow", false);
    const int sortingOrder = asset.Checked([&] { return CanvasOrder(json); });
    auto element = std::make_shared<const LayoutElement>(asset.Describe(json));
    for (const std::string& path : found->second.needs.paths)
        if (!element->Find(path)) asset.Fail("a " + className + " needs an element " + path);
    for (const std::string& path : found->second.needs.buttons)
        if (const LayoutElement* button = element->Find(path); !button || !button->button)
            asset.Fail("a " + className + " needs a button " + path);
    ClassBuilder builder;
    try {
        builder = found->second.loader(window, asset);
    } catch (const std::exception& error) {
        // An asset the class is given (the shop's goods) fails as a part of this template, unless it said so itself.
        if (std::string_view(error.what()).find(relativePath) != std::string_view::npos) throw;
        asset.Fail("\"window\": " + std::string(error.what()));
    }

    // Copied before the call below: its arguments may be evaluated in either order, and the
    // capture moves element away, leaving it null.
    const std::string name = element->name;
    return std::make_shared<Engine::Template>(
        name, [element = std::move(element), builder = std::move(builder), type = *type, pauseAtShow,
               sortingOrder](Engine::GameObject& root) {
            // The tree has to exist before the builder runs, as the builder looks its elements up
            // by path.
            LayoutAsset::Make(*element, root);
            root.GetComponent<Engine::RectTransform>()->SetFill();
            root.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
            builder(root).SetEditorFields(type, pauseAtShow);
        });
}

// Results keep the order of the paths, which matters when two templates share a type:
// WindowScenario takes the first match. One failing path throws and no list is returned.
std::vector<std::shared_ptr<const Engine::Template>> WindowTemplates::LoadAll(
    const std::vector<std::string>& relativePaths) const {
    std::vector<std::shared_ptr<const Engine::Template>> templates;
    templates.reserve(relativePaths.size());
    for (const auto& path : relativePaths) templates.push_back(Load(path));
    return templates;
}

}  // namespace Core::WindowSystem
