#include "src/frame/WindowTemplates.h"
#include "engine/core/JsonUtility.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "engine/render/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/LocalizedText.h"

namespace Core::WindowSystem {
namespace {

using Json = nlohmann::ordered_json;

// A broken asset names its file and the element at fault.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const std::string& file, const std::string& what)
        : std::runtime_error("The window template " + file + " is broken: " + what) {}
};

struct Reader {
    const std::string& file;

    [[noreturn]] void Fail(const std::string& what) const { throw TemplateError(file, what); }

    Engine::Vector2 Vector(const Json& node, const char* key, Engine::Vector2 fallback) const {
        if (!node.contains(key)) return fallback;
        const Json& value = node[key];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            Fail(std::string("\"") + key + "\" must be [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }

    Engine::Color Colour(const Json& node, Engine::Color fallback) const {
        if (!node.contains("color")) return fallback;
        const Json& value = node["color"];
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            Fail("\"color\" must be [r, g, b] or [r, g, b, a]");
        for (const auto& channel : value)
            if (!channel.is_number()) Fail("\"color\" holds a non-number");
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() == 4 ? value[3].get<float>() : 1.0f};
    }

    template <typename T>
    T Get(const Json& node, const char* key, T fallback) const {
        if (!node.contains(key)) return fallback;
        try {
            return node[key].get<T>();
        } catch (const std::exception&) {
            Fail(std::string("\"") + key + "\" has the wrong kind of value");
        }
    }

    static Engine::TextAnchor Anchor(const std::string& name, const Reader& reader) {
        static const std::map<std::string, Engine::TextAnchor, std::less<>> anchors{
            {"UpperLeft", Engine::TextAnchor::UpperLeft},       {"UpperCenter", Engine::TextAnchor::UpperCenter},
            {"UpperRight", Engine::TextAnchor::UpperRight},     {"MiddleLeft", Engine::TextAnchor::MiddleLeft},
            {"MiddleCenter", Engine::TextAnchor::MiddleCenter}, {"MiddleRight", Engine::TextAnchor::MiddleRight},
            {"LowerLeft", Engine::TextAnchor::LowerLeft},       {"LowerCenter", Engine::TextAnchor::LowerCenter},
            {"LowerRight", Engine::TextAnchor::LowerRight}};
        const auto found = anchors.find(name);
        if (found == anchors.end()) reader.Fail("unknown text alignment \"" + name + "\"");
        return found->second;
    }

    // Every check a build would make, done once at load.
    void Check(const Json& node) const {
        if (!node.is_object()) Fail("an element must be a JSON object");
        if (!node.contains("name") || !node["name"].is_string()) Fail("an element has no \"name\"");
        for (const char* key : {"anchorMin", "anchorMax", "pivot", "position", "size"}) Vector(node, key, {});
        if (node.contains("image")) {
            const Json& image = node["image"];
            Colour(image, {});
            if (image.contains("sprite") && !Engine::Resources::Find(Get<std::string>(image, "sprite", "")))
                Fail("the picture " + image["sprite"].dump() + " is not there");
            const auto type = Get<std::string>(image, "type", "Simple");
            if (type != "Simple" && type != "Sliced") Fail("unknown image type \"" + type + "\"");
        }
        if (node.contains("text")) {
            const Json& text = node["text"];
            Colour(text, {});
            Get<std::string>(text, "key", "");
            Get<std::string>(text, "text", "");
            Get<float>(text, "fontSize", 0.0f);
            Get<bool>(text, "bold", false);
            Anchor(Get<std::string>(text, "alignment", "MiddleCenter"), *this);
        }
        Get<bool>(node, "active", true);
        if (node.contains("children")) {
            if (!node["children"].is_array()) Fail("\"children\" must be a list");
            for (const auto& child : node["children"]) Check(child);
        }
    }
};

void BuildElement(const Reader& reader, const Json& node, Engine::GameObject& object) {
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    rect.anchorMin = reader.Vector(node, "anchorMin", rect.anchorMin);
    rect.anchorMax = reader.Vector(node, "anchorMax", rect.anchorMax);
    rect.pivot = reader.Vector(node, "pivot", rect.pivot);
    rect.sizeDelta = reader.Vector(node, "size", rect.sizeDelta);
    rect.SetAnchoredPosition(reader.Vector(node, "position", {}));

    if (node.contains("image")) {
        const Json& spec = node["image"];
        auto& image = object.AddComponent<Engine::Image>();
        image.color = reader.Colour(spec, image.color);
        image.raycastTarget = reader.Get<bool>(spec, "raycastTarget", true);
        if (spec.contains("sprite")) {
            const auto file = Engine::Resources::Find(spec["sprite"].get<std::string>());
            if (file) image.sprite = Engine::Graphics::LoadSprite(file->string());
        }
        image.type = reader.Get<std::string>(spec, "type", "Simple") == "Sliced" ? Engine::Image::Type::Sliced
                                                                                 : Engine::Image::Type::Simple;
    }
    if (node.contains("text")) {
        const Json& spec = node["text"];
        auto& text = object.AddComponent<Engine::Text>();
        text.color = reader.Colour(spec, Engine::Color::Black());
        text.fontSize = reader.Get<float>(spec, "fontSize", text.fontSize);
        text.bold = reader.Get<bool>(spec, "bold", false);
        text.alignment = Reader::Anchor(reader.Get<std::string>(spec, "alignment", "MiddleCenter"), reader);
        text.raycastTarget = false;
        text.text = reader.Get<std::string>(spec, "text", "");
        if (spec.contains("key")) object.AddComponent<LocalizedText>(spec["key"].get<std::string>());
    }
    if (node.contains("button")) object.AddComponent<Engine::Button>();
    if (node.contains("children"))
        for (const auto& child : node["children"])
            BuildElement(reader, child, object.CreateChild(child["name"].get<std::string>()));
    object.SetActive(reader.Get<bool>(node, "active", true));
}

}  // namespace

WindowTemplates::WindowTemplates() {
    RegisterClass("BaseWindow",
                  [](Engine::GameObject& root) -> BaseWindow& { return root.AddComponent<BaseWindow>(); });
}

void WindowTemplates::RegisterClass(std::string className, ClassBuilder builder) {
    _classes[std::move(className)] = std::move(builder);
}

std::shared_ptr<const Engine::Template> WindowTemplates::Load(const std::string& relativePath) const {
    std::string text;
    try {
        text = Engine::Resources::LoadText(relativePath);
    } catch (const std::exception& e) {
        throw std::runtime_error("The window template " + relativePath + " cannot be read: " + e.what());
    }
    const Reader reader{relativePath};
    Json json;
    try {
        json = Engine::JsonUtility::ParseObject(text);
    } catch (const std::exception& e) {
        reader.Fail(std::string("it is not a JSON object: ") + e.what());
    }
    if (!json.contains("window") || !json["window"].is_object()) reader.Fail("it has no \"window\"");
    const Json& window = json["window"];
    const auto className = reader.Get<std::string>(window, "class", "BaseWindow");
    const auto found = _classes.find(className);
    if (found == _classes.end()) reader.Fail("unknown window class \"" + className + "\"");
    const auto type = WindowTypeFromName(reader.Get<std::string>(window, "windowType", ""));
    if (!type || *type == WindowType::None) reader.Fail("\"windowType\" names no window type");
    const bool pauseAtShow = reader.Get<bool>(window, "pauseAtShow", false);
    const int sortingOrder = json.contains("canvas") ? reader.Get<int>(json["canvas"], "sortingOrder", 0) : 0;
    reader.Check(json);

    const std::string name = json["name"].get<std::string>();
    return std::make_shared<Engine::Template>(
        name, [json = std::move(json), file = relativePath, builder = found->second, type = *type, pauseAtShow,
               sortingOrder](Engine::GameObject& root) {
            const Reader reader{file};
            BuildElement(reader, json, root);
            root.GetComponent<Engine::RectTransform>()->SetFill();
            root.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
            builder(root).SetEditorFields(type, pauseAtShow);
        });
}

std::vector<std::shared_ptr<const Engine::Template>> WindowTemplates::LoadAll(
    const std::vector<std::string>& relativePaths) const {
    std::vector<std::shared_ptr<const Engine::Template>> templates;
    templates.reserve(relativePaths.size());
    for (const auto& path : relativePaths) templates.push_back(Load(path));
    return templates;
}

}  // namespace Core::WindowSystem
