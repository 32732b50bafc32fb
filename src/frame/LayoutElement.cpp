/*
 * Turns the JSON of an authored element into a checked LayoutElement tree and finds descendants in
 * it by path. Read has ReadFields fill the element's own fields, then recurses into the children,
 * carrying along the path used in messages. ReadFields passes component parts to small readers
 * through ReadPart. A bad value throws an AuthoredJson::Error, which ends the whole read, and Read
 * puts the element's place in front of the message. A scroll list is checked last, because that
 * needs the names of the children already read.
 */
#include "src/frame/LayoutElement.h"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/platform/Resources.h"

namespace Core {
namespace {

using Engine::AuthoredJson;
using Json = nlohmann::ordered_json;

// Gives the error no field name, so `what` has to say by itself which value is wrong; Read adds
// the element's place.
[[noreturn]] void Refuse(const std::string& what) {
    throw AuthoredJson::Error({}, what);
}

// An absent field gives nullopt and the caller picks the default, but a field that is present must
// be right: an explicit null is no array and is refused. [10, 20] gives {10, 20}, while [10]
// throws.
std::optional<Engine::Vector2> Vector(const Json& node, const char* key) {
    const auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    if (!it->is_array() || it->size() != 2) throw AuthoredJson::Error(key, "must be [x, y]");
    return AuthoredJson::Within(key, [&] {
        return Engine::Vector2{AuthoredJson::NumberOf((*it)[0], "[0]"), AuthoredJson::NumberOf((*it)[1], "[1]")};
    });
}

std::optional<Engine::Color> Colour(const Json& node) {
    const auto it = node.find("color");
    if (it == node.end()) return std::nullopt;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw AuthoredJson::Error("color", "must be [r, g, b] or [r, g, b, a]");
    return AuthoredJson::Within("color", [&] {
        const auto channel = [&](std::size_t i) {
            return AuthoredJson::NumberOf((*it)[i], "[" + std::to_string(i) + "]");
        };
        // Three channels mean full alpha: [1, 0, 0] becomes {1, 0, 0, 1}, and [1, 0, 0, 0.5] keeps
        // its 0.5.
        return Engine::Color{channel(0), channel(1), channel(2), it->size() == 4 ? channel(3) : 1.0f};
    });
}

// Tests for the field first, so that an absent number stays distinct from an authored 0.
std::optional<float> OptionalNumber(const Json& node, const char* key) {
    if (!node.contains(key)) return std::nullopt;
    return AuthoredJson::Number(node, key, 0.0f);
}

Engine::TextAnchor Anchor(const std::string& name) {
    static const std::map<std::string, Engine::TextAnchor, std::less<>> anchors{
        {"UpperLeft", Engine::TextAnchor::UpperLeft},       {"UpperCenter", Engine::TextAnchor::UpperCenter},
        {"UpperRight", Engine::TextAnchor::UpperRight},     {"MiddleLeft", Engine::TextAnchor::MiddleLeft},
        {"MiddleCenter", Engine::TextAnchor::MiddleCenter}, {"MiddleRight", Engine::TextAnchor::MiddleRight},
        {"LowerLeft", Engine::TextAnchor::LowerLeft},       {"LowerCenter", Engine::TextAnchor::LowerCenter},
        {"LowerRight", Engine::TextAnchor::LowerRight}};
    // The match is exact and case-sensitive: "middleCenter" is refused, "MiddleCenter" is found.
    const auto found = anchors.find(name);
    if (found == anchors.end()) Refuse("unknown text alignment \"" + name + "\"");
    return found->second;
}

// The file of a picture the element names; it must be there.
std::optional<std::filesystem::path> Picture(const Json& node, const char* key) {
    if (!node.contains(key)) return std::nullopt;
    // An absent field has already returned nullopt, so an empty result here means the named file
    // was not found, and that is an error.
    auto file = Engine::Resources::Find(AuthoredJson::Text(node, key, {}));
    if (!file) Refuse("the picture " + node[key].dump() + " is not there");
    return file;
}

LayoutElement::Image ReadImage(const Json& node) {
    LayoutElement::Image image;
    image.color = Colour(node);
    image.raycastTarget = AuthoredJson::Flag(node, "raycastTarget", true);
    image.preserveAspect = AuthoredJson::Flag(node, "preserveAspect", false);
    image.sprite = Picture(node, "sprite");
    image.border = AuthoredJson::Number(node, "border", 0.0f);
    if (image.border < 0.0f) Refuse("\"border\" must not be negative");
    const std::string type = AuthoredJson::Text(node, "type", "Simple");
    // Any other name is refused here, so the choice below can take everything but "Sliced" as
    // Simple.
    if (type != "Simple" && type != "Sliced") Refuse("unknown image type \"" + type + "\"");
    image.type = type == "Sliced" ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple;
    return image;
}

LayoutElement::Text ReadText(const Json& node) {
    LayoutElement::Text text;
    text.color = Colour(node).value_or(Engine::Color::Black());
    text.fontSize = OptionalNumber(node, "fontSize");
    text.bold = AuthoredJson::Flag(node, "bold", false);
    text.alignment = Anchor(AuthoredJson::Text(node, "alignment", "MiddleCenter"));
    text.text = AuthoredJson::Text(node, "text", {});
    // Left unset when the field is absent, so a label without a key differs from one whose key is
    // an empty string.
    if (node.contains("key")) text.key = AuthoredJson::Text(node, "key", {});
    return text;
}

LayoutElement::Toggle ReadToggle(const Json& node) {
    // Must come before the dereferences below: Picture gives nullopt only for an absent field, and
    // a file that is not found throws instead.
    if (!node.contains("on") || !node.contains("off")) Refuse("a toggle needs an \"on\" and an \"off\" picture");
    return {*Picture(node, "on"), *Picture(node, "off")};
}

LayoutElement::Clip ReadClip(const Json& node) {
    AuthoredJson::RequireObject(node, {});
    LayoutElement::Clip clip;
    clip.name = AuthoredJson::Text(node, "name", {});
    if (clip.name.empty()) Refuse("an animation has no \"name\"");
    clip.move = Vector(node, "move").value_or(Engine::Vector2{});
    clip.fadeTo = AuthoredJson::Number(node, "fadeTo", 1.0f);
    clip.seconds = AuthoredJson::Number(node, "seconds", 0.3f);
    // Zero is refused along with negative lengths; a clip that leaves the field out gets 0.3 and
    // passes.
    if (clip.seconds <= 0.0f) Refuse("an animation needs positive \"seconds\"");
    return clip;
}

// One clip or a list of them.
std::vector<LayoutElement::Clip> ReadClips(const Json& animation) {
    // A single clip becomes a list of one, so users of `clips` handle one form. An empty array
    // gives no clips, and a fault in the second entry is reported under "animation[1]".
    if (!animation.is_array()) return {AuthoredJson::Within("animation", [&] { return ReadClip(animation); })};
    std::vector<LayoutElement::Clip> clips;
    for (std::size_t i = 0; i < animation.size(); ++i)
        clips.push_back(
            AuthoredJson::Within("animation[" + std::to_string(i) + "]", [&] { return ReadClip(animation[i]); }));
    return clips;
}

LayoutElement::Grid ReadGrid(const Json& node) {
    LayoutElement::Grid grid;
    grid.cellSize = Vector(node, "cellSize");
    grid.spacing = Vector(node, "spacing");
    // Read only when present, so that a grid without the field keeps `columns` unset instead of
    // receiving a fallback number.
    if (node.contains("columns")) grid.columns = AuthoredJson::WholeNumber(node, "columns", 1, 1);
    grid.paddingTop = OptionalNumber(node, "paddingTop");
    return grid;
}

LayoutElement::ScrollList ReadScrollList(const Json& node) {
    LayoutElement::ScrollList list;
    list.content = AuthoredJson::Text(node, "content", {});
    list.spacing = OptionalNumber(node, "spacing");
    list.paddingTop = OptionalNumber(node, "paddingTop");
    list.paddingBottom = OptionalNumber(node, "paddingBottom");
    return list;
}

// A component's part of an element ("image", "grid"), which must be an object when it is there.
template <typename Part>
std::optional<Part> ReadPart(const Json& node, const char* key, Part (*read)(const Json&)) {
    // Part is deduced from the reader's return type. An absent key leaves the part out, while an
    // empty object still creates it with the reader's defaults.
    const auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    AuthoredJson::RequireObject(*it, key);
    return AuthoredJson::Within(key, [&] { return read(*it); });
}

// Runs before the child has been checked, so it has to cope with any JSON value. A third child
// that is a number, or whose name is no string, is called "[2]".
std::string NameOf(const Json& child, std::size_t index) {
    if (child.is_object() && child.contains("name") && child["name"].is_string())
        return child["name"].get<std::string>();
    return "[" + std::to_string(index) + "]";
}

}  // namespace

LayoutElement LayoutElement::Read(const Json& node) {
    // The root has no siblings, so index 0 is only the fallback label "[0]" for a root without a
    // usable name.
    return Read(node, NameOf(node, 0));
}

LayoutElement LayoutElement::Read(const Json& node, const std::string& where) {
    LayoutElement element;
    // The try covers this element's own fields and not the recursion below. A child's error
    // already carries its full path, such as "Panel/Title", and would otherwise gain another
    // prefix at each level up.
    try {
        element.ReadFields(node);
    } catch (const AuthoredJson::Error& error) {
        throw AuthoredJson::Error({}, "element " + where + ": " + error.what());
    }
    // Relies on ReadFields having established that the node is an object and that `children`, when
    // present, is an array. Children keep their file order.
    if (const auto children = node.find("children"); children != node.end())
        for (std::size_t i = 0; i < children->size(); ++i)
            element.children.push_back(Read((*children)[i], where + "/" + NameOf((*children)[i], i)));
    if (element.scrollList) {
        bool found = false;
        // Compares with direct children only; a matching name deeper in the tree does not count.
        for (const LayoutElement& child : element.children) found = found || child.name == element.scrollList->content;
        if (!found)
            throw AuthoredJson::Error(
                {}, "element " + where + ": a scroll list's \"content\" must name one of its children");
    }
    return element;
}

// Walks one name per step. For "Panel/Title" it finds the child Panel, leaves "Title", then
// searches Panel's children. An empty path gives this element itself, and a missing name ends the
// walk with null. The pointer leads into this tree, so it lasts only as long as the tree stays
// unchanged.
const LayoutElement* LayoutElement::Find(std::string_view path) const {
    const LayoutElement* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const LayoutElement* next = nullptr;
        for (const LayoutElement& child : at->children)
            if (child.name == name) {
                next = &child;
                // The first of several children with the same name wins, and the walk does not
                // come back to try the others.
                break;
            }
        at = next;
        // Without a slash this was the last name, and the empty path ends the loop. A trailing
        // slash also leaves an empty path, so "Panel/" finds Panel.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

void LayoutElement::ReadFields(const Json& node) {
    // Comes first because the lookups below expect an object.
    AuthoredJson::RequireObject(node, {});
    if (!node.contains("name") || !node["name"].is_string()) Refuse("an element has no \"name\"");
    name = node["name"].get<std::string>();
    anchorMin = Vector(node, "anchorMin");
    anchorMax = Vector(node, "anchorMax");
    pivot = Vector(node, "pivot");
    size = Vector(node, "size");
    // Unlike the anchors, pivot and size, an absent position is not kept as unset but becomes a
    // default Vector2.
    position = Vector(node, "position").value_or(Engine::Vector2{});
    image = ReadPart(node, "image", ReadImage);
    text = ReadPart(node, "text", ReadText);
    // Presence alone makes the element a button; the value is not read.
    button = node.contains("button");
    // Depends on `image` having been read above, so the image part must stay ahead of this check.
    if (node.contains("toggle") && !image) Refuse("a toggle needs an \"image\" to show its state");
    toggle = ReadPart(node, "toggle", ReadToggle);
    if (node.contains("animation")) clips = ReadClips(node["animation"]);
    grid = ReadPart(node, "grid", ReadGrid);
    scrollList = ReadPart(node, "scrollList", ReadScrollList);
    active = AuthoredJson::Flag(node, "active", true);
    // Checked here, though Read does the walking, so that the failure is reported with this
    // element's place.
    if (node.contains("children") && !node["children"].is_array()) Refuse("\"children\" must be a list");
}

}  // namespace Core
