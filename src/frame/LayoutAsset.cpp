/*
 * Turns a JSON layout file into a tree of UI game objects. LoadTemplate reads the file, runs Check
 * over the whole tree and returns a Template whose builder calls Build on a root object and then
 * an optional finishing step. Build gives each element a RectTransform, adds the components its
 * keys ask for and recurses into its children. Both passes read values through Fields, and a wrong
 * value throws with the kind and name of the file. Check has to come first, since Build reads
 * names, text keys and picture paths without testing them.
 */
#include "src/frame/LayoutAsset.h"

#include <map>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Button.h"
#include "engine/render/Graphics.h"
#include "engine/render/GridLayout.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollList.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "src/frame/LocalizedText.h"
#include "src/frame/ToggleButton.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

// Typed reading of a node's values. An absent key gives the caller's fallback, and a value of the
// wrong kind fails through the asset, so the message names the file. It keeps only a reference to
// the asset and must not outlive it.
class Fields {
public:
    explicit Fields(const LayoutAsset& asset) : _asset(asset) {}

    Engine::Vector2 Vector(const Json& node, const char* key, Engine::Vector2 fallback) const {
        if (!node.contains(key)) return fallback;
        const Json& value = node[key];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            _asset.Fail(std::string("\"") + key + "\" must be [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }

    Engine::Color Colour(const Json& node, Engine::Color fallback) const {
        if (!node.contains("color")) return fallback;
        const Json& value = node["color"];
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            _asset.Fail("\"color\" must be [r, g, b] or [r, g, b, a]");
        // The channels are tested here because the reads below would otherwise throw the JSON
        // library's own error, which does not name the file.
        for (const auto& channel : value)
            if (!channel.is_number()) _asset.Fail("\"color\" holds a non-number");
        // Three channels mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() == 4 ? value[3].get<float>() : 1.0f};
    }

    template <typename T>
    T Get(const Json& node, const char* key, T fallback) const {
        if (!node.contains(key)) return fallback;
        try {
            // The library converts between number kinds, so 2.7 read as an int gives 2; a text
            // where a number is wanted throws and is reported below.
            return node[key].get<T>();
        } catch (const std::exception&) {
            _asset.Fail(std::string("\"") + key + "\" has the wrong kind of value");
        }
    }

    // The names are matched exactly, case included. The map is built once, on the first call.
    Engine::TextAnchor Anchor(const std::string& name) const {
        static const std::map<std::string, Engine::TextAnchor, std::less<>> anchors{
            {"UpperLeft", Engine::TextAnchor::UpperLeft},       {"UpperCenter", Engine::TextAnchor::UpperCenter},
            {"UpperRight", Engine::TextAnchor::UpperRight},     {"MiddleLeft", Engine::TextAnchor::MiddleLeft},
            {"MiddleCenter", Engine::TextAnchor::MiddleCenter}, {"MiddleRight", Engine::TextAnchor::MiddleRight},
            {"LowerLeft", Engine::TextAnchor::LowerLeft},       {"LowerCenter", Engine::TextAnchor::LowerCenter},
            {"LowerRight", Engine::TextAnchor::LowerRight}};
        const auto found = anchors.find(name);
        if (found == anchors.end()) _asset.Fail("unknown text alignment \"" + name + "\"");
        return found->second;
    }

    // An absent key passes, as a picture is optional here. Going through Get also proves that the
    // value is a text, which Picture relies on.
    void CheckPicture(const Json& node, const char* key) const {
        if (node.contains(key) && !Engine::Resources::Find(Get<std::string>(node, key, "")))
            _asset.Fail("the picture " + node[key].dump() + " is not there");
    }

    // Null when the key is absent or the file is not found; an image then simply has no sprite.
    std::shared_ptr<Engine::Sprite> Picture(const Json& node, const char* key) const {
        if (!node.contains(key)) return nullptr;
        const auto file = Engine::Resources::Find(node[key].get<std::string>());
        return file ? Engine::Graphics::LoadSprite(file->string()) : nullptr;
    }

private:
    const LayoutAsset& _asset;
};

// Slides the element by an offset while fading it, as a panel leaving the screen.
std::shared_ptr<Engine::AnimationClip> ExitClip(std::string name, Engine::Vector2 move, float fadeTo, float seconds) {
    // The clip holds only numbers. This function receives the object to animate and reads its
    // position on each run, so the slide starts from where the element is at that time. The object
    // needs a RectTransform, which Build gives to every element.
    return std::make_shared<Engine::AnimationClip>(std::move(name), [=](Engine::GameObject& target) {
        auto* rect = target.GetComponent<Engine::RectTransform>();
        const Engine::Vector2 start = rect->anchoredPosition();
        auto& tweens = Engine::TweenManager::Instance();
        Engine::Sequence sequence = tweens.CreateSequence();
        float progress = 0.0f;
        // Runs a progress from 0 to 1 and adds that share of the move to the start: with a move of
        // [0, -400], progress 0.5 puts the element 200 below its start. InBack first dips below 0,
        // so the element draws back a little before it leaves.
        sequence.Append(tweens
                            .To([progress]() mutable { return progress; },
                                [rect, start, move](float t) {
                                    rect->SetAnchoredPosition({start.x + move.x * t, start.y + move.y * t});
                                },
                                1.0f, seconds)
                            .SetEase(Engine::Ease::InBack));
        // Joined, not appended, so the fade runs together with the slide and lasts as long. It
        // starts from the alpha the element has.
        sequence.Join(tweens
                          .To([&target] { return Engine::AnimationClip::AlphaOf(target); },
                              [&target](float a) { Engine::AnimationClip::SetAlpha(target, a); }, fadeTo, seconds)
                          .SetEase(Engine::Ease::Linear));
        return sequence;
    });
}

// An element's clips: one clip or a list of them.
std::vector<Json> Clips(const Json& animation) {
    if (animation.is_array()) return {animation.begin(), animation.end()};
    return {animation};
}

}  // namespace

// Tells two failures apart: a file that cannot be loaded, and one that loads but does not hold a
// JSON object.
Json LayoutAsset::Read() const {
    std::string text;
    try {
        text = Engine::Resources::LoadText(_file);
    } catch (const std::exception& e) {
        throw std::runtime_error("The " + _kind + " " + _file + " cannot be read: " + e.what());
    }
    try {
        return Engine::JsonUtility::ParseObject(text);
    } catch (const std::exception& e) {
        Fail(std::string("it is not a JSON object: ") + e.what());
    }
}

void LayoutAsset::Fail(const std::string& what) const {
    // The callers count on this never returning: Anchor, for one, would go on to use the end of
    // its map.
    throw std::runtime_error("The " + _kind + " " + _file + " is broken: " + what);
}

// Tests one element and, through its children, the whole tree below it. The values read here are
// mostly thrown away; the reads are made for their failures. When Build starts to read a key with
// a plain get, its presence and kind must be tested here too.
void LayoutAsset::Check(const Json& node) const {
    const Fields fields(*this);
    if (!node.is_object()) Fail("an element must be a JSON object");
    if (!node.contains("name") || !node["name"].is_string()) Fail("an element has no \"name\"");
    for (const char* key : {"anchorMin", "anchorMax", "pivot", "position", "size"}) fields.Vector(node, key, {});
    if (node.contains("image")) {
        const Json& image = node["image"];
        fields.Colour(image, {});
        fields.CheckPicture(image, "sprite");
        fields.Get<bool>(image, "preserveAspect", false);
        if (fields.Get<float>(image, "border", 0.0f) < 0.0f) Fail("\"border\" must not be negative");
        const auto type = fields.Get<std::string>(image, "type", "Simple");
        if (type != "Simple" && type != "Sliced") Fail("unknown image type \"" + type + "\"");
    }
    if (node.contains("text")) {
        const Json& text = node["text"];
        fields.Colour(text, {});
        fields.Get<std::string>(text, "key", "");
        fields.Get<std::string>(text, "text", "");
        fields.Get<float>(text, "fontSize", 0.0f);
        fields.Get<bool>(text, "bold", false);
        fields.Anchor(fields.Get<std::string>(text, "alignment", "MiddleCenter"));
    }
    if (node.contains("toggle")) {
        const Json& toggle = node["toggle"];
        // Build hands the element's own Image to the ToggleButton, so there has to be one.
        if (!node.contains("image")) Fail("a toggle needs an \"image\" to show its state");
        if (!toggle.contains("on") || !toggle.contains("off")) Fail("a toggle needs an \"on\" and an \"off\" picture");
        fields.CheckPicture(toggle, "on");
        fields.CheckPicture(toggle, "off");
    }
    if (node.contains("animation")) {
        for (const Json& animation : Clips(node["animation"])) {
            // A missing name reads as empty, so one test covers both cases.
            if (fields.Get<std::string>(animation, "name", "").empty()) Fail("an animation has no \"name\"");
            fields.Vector(animation, "move", {});
            fields.Get<float>(animation, "fadeTo", 0.0f);
            if (fields.Get<float>(animation, "seconds", 0.3f) <= 0.0f) Fail("an animation needs positive \"seconds\"");
        }
    }
    if (node.contains("grid")) {
        const Json& grid = node["grid"];
        fields.Vector(grid, "cellSize", {});
        fields.Vector(grid, "spacing", {});
        fields.Get<float>(grid, "paddingTop", 0.0f);
        // A fraction is cut before the test, so 0.9 counts as 0 and fails. Without the key the
        // fallback of 1 passes.
        if (fields.Get<int>(grid, "columns", 1) < 1) Fail("a grid needs at least one column");
    }
    fields.Get<bool>(node, "active", true);
    // The children come before the scroll list: the search there reads each child's "name"
    // directly, which needs the recursive check to have proved that it exists.
    if (node.contains("children")) {
        if (!node["children"].is_array()) Fail("\"children\" must be a list");
        for (const auto& child : node["children"]) Check(child);
    }
    if (node.contains("scrollList")) {
        const Json& list = node["scrollList"];
        const auto content = fields.Get<std::string>(list, "content", "");
        bool found = false;
        // Only direct children count; an element deeper in the tree is not accepted as the
        // content.
        for (const auto& child : node.value("children", Json::array())) found = found || child["name"] == content;
        if (!found) Fail("a scroll list's \"content\" must name one of its children");
        for (const char* key : {"spacing", "paddingTop", "paddingBottom"}) fields.Get<float>(list, key, 0.0f);
    }
}

// Sets up one element and then its children. The order matters: the toggle looks for the image and
// the scroll list looks for a child, so both come after what they need. Where a key is absent,
// most fields keep the value the new component came with.
void LayoutAsset::Build(const Json& node, Engine::GameObject& object) const {
    const Fields fields(*this);
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    rect.anchorMin = fields.Vector(node, "anchorMin", rect.anchorMin);
    rect.anchorMax = fields.Vector(node, "anchorMax", rect.anchorMax);
    rect.pivot = fields.Vector(node, "pivot", rect.pivot);
    rect.sizeDelta = fields.Vector(node, "size", rect.sizeDelta);
    rect.SetAnchoredPosition(fields.Vector(node, "position", {}));

    if (node.contains("image")) {
        const Json& spec = node["image"];
        auto& image = object.AddComponent<Engine::Image>();
        image.color = fields.Colour(spec, image.color);
        image.raycastTarget = fields.Get<bool>(spec, "raycastTarget", true);
        image.preserveAspect = fields.Get<bool>(spec, "preserveAspect", false);
        image.sprite = fields.Picture(spec, "sprite");
        // The nine-slice border in texels, the same on all four sides.
        if (const float border = fields.Get<float>(spec, "border", 0.0f); image.sprite && border > 0.0f)
            image.sprite->border = {border, border, border, border};
        // Check has refused every other name, so what is not "Sliced" is "Simple".
        image.type = fields.Get<std::string>(spec, "type", "Simple") == "Sliced" ? Engine::Image::Type::Sliced
                                                                                 : Engine::Image::Type::Simple;
    }
    if (node.contains("text")) {
        const Json& spec = node["text"];
        auto& text = object.AddComponent<Engine::Text>();
        // Unlike an image, which keeps its component's colour, a text without a colour is black.
        text.color = fields.Colour(spec, Engine::Color::Black());
        text.fontSize = fields.Get<float>(spec, "fontSize", text.fontSize);
        text.bold = fields.Get<bool>(spec, "bold", false);
        text.alignment = fields.Anchor(fields.Get<std::string>(spec, "alignment", "MiddleCenter"));
        // Touches pass through the text, so a caption does not block the button it lies on.
        text.raycastTarget = false;
        text.text = fields.Get<std::string>(spec, "text", "");
        if (spec.contains("key")) object.AddComponent<LocalizedText>(spec["key"].get<std::string>());
    }
    // Only the presence of the key counts, not its value: "button": false adds a button too.
    if (node.contains("button")) object.AddComponent<Engine::Button>();
    if (node.contains("toggle")) {
        const Json& spec = node["toggle"];
        object.AddComponent<ToggleButton>().SetEditorFields(
            object.GetComponent<Engine::Image>(), fields.Picture(spec, "on"), fields.Picture(spec, "off"), false);
    }
    if (node.contains("animation")) {
        auto& animation = object.AddComponent<Engine::Animation>();
        // Without "move" the element stays in place, and without "fadeTo" it ends at alpha 1. An
        // exit that should vanish therefore has to say "fadeTo": 0.
        for (const Json& spec : Clips(node["animation"]))
            animation.AddClip(ExitClip(spec["name"].get<std::string>(), fields.Vector(spec, "move", {}),
                                       fields.Get<float>(spec, "fadeTo", 1.0f),
                                       fields.Get<float>(spec, "seconds", 0.3f)));
    }
    if (node.contains("grid")) {
        const Json& spec = node["grid"];
        auto& grid = object.AddComponent<Engine::GridLayout>();
        grid.cellSize = fields.Vector(spec, "cellSize", grid.cellSize);
        grid.spacing = fields.Vector(spec, "spacing", grid.spacing);
        grid.columns = fields.Get<int>(spec, "columns", grid.columns);
        grid.paddingTop = fields.Get<float>(spec, "paddingTop", grid.paddingTop);
    }
    // Children are created in the order of the list, each with all of its own subtree before the
    // next.
    if (node.contains("children"))
        for (const auto& child : node["children"]) Build(child, object.CreateChild(child["name"].get<std::string>()));
    if (node.contains("scrollList")) {
        const Json& spec = node["scrollList"];
        auto& list = object.AddComponent<Engine::ScrollList>();
        // Find gives a general transform; the cast succeeds because Build has already given the
        // child a RectTransform.
        list.content =
            dynamic_cast<Engine::RectTransform*>(object.transform().Find(spec["content"].get<std::string>()));
        list.spacing = fields.Get<float>(spec, "spacing", list.spacing);
        list.paddingTop = fields.Get<float>(spec, "paddingTop", list.paddingTop);
        list.paddingBottom = fields.Get<float>(spec, "paddingBottom", list.paddingBottom);
    }
    // Comes last, so an element that starts inactive already has its components and children in
    // place.
    object.SetActive(fields.Get<bool>(node, "active", true));
}

// Reads and checks the file at once, so a broken layout fails here and not when the template is
// first used. The file is not read again afterwards: the builder works from the parsed JSON it
// keeps.
std::shared_ptr<const Engine::Template> LayoutAsset::LoadTemplate(const std::string& file, const std::string& kind,
                                                                  std::function<void(Engine::GameObject&)> finish) {
    const LayoutAsset asset(file, kind);
    Json json = asset.Read();
    asset.Check(json);
    // Copied out before the JSON is moved into the builder below.
    const std::string name = json["name"].get<std::string>();
    return std::make_shared<Engine::Template>(
        name, [json = std::move(json), asset, finish = std::move(finish)](Engine::GameObject& root) {
            asset.Build(json, root);
            if (finish) finish(root);
        });
}

// For code that relies on an element being in the layout. A missing one throws a logic_error
// naming the root and the path, so the caller gets a reference and needs no null test.
Engine::GameObject& LayoutAsset::Element(Engine::GameObject& root, std::string_view path) {
    Engine::Transform* found = root.transform().Find(path);
    if (!found) throw std::logic_error(root.name() + " has no element " + std::string(path));
    return found->gameObject();
}

}  // namespace Core
