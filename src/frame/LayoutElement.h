#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace Core {

// One element of an authored layout as its file describes it, every field read and checked. A layout's load check
// reads its file into these, and a build makes objects from nothing else, so a build never meets a field the check
// did not read. An absent optional field keeps the component's own default.
struct LayoutElement {
    struct Image {
        std::optional<Engine::Color> color;
        bool raycastTarget = true;
        bool preserveAspect = false;
        std::optional<std::filesystem::path> sprite;
        // The nine-slice border in texels, the same on all four sides.
        float border = 0.0f;
        Engine::Image::Type type = Engine::Image::Type::Simple;
    };
    struct Text {
        Engine::Color color = Engine::Color::Black();
        std::optional<float> fontSize;
        bool bold = false;
        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
        std::string text;
        std::optional<std::string> key;
    };
    struct Toggle {
        std::filesystem::path on;
        std::filesystem::path off;
    };
    // An exit animation: a slide by `move` while fading to `fadeTo`.
    struct Clip {
        std::string name;
        Engine::Vector2 move;
        float fadeTo = 1.0f;
        float seconds = 0.3f;
    };
    struct Grid {
        std::optional<Engine::Vector2> cellSize;
        std::optional<Engine::Vector2> spacing;
        std::optional<int> columns;
        std::optional<float> paddingTop;
    };
    // A scrolled list of the children of the child named `content`.
    struct ScrollList {
        std::string content;
        std::optional<float> spacing;
        std::optional<float> paddingTop;
        std::optional<float> paddingBottom;
    };

    std::string name;
    std::optional<Engine::Vector2> anchorMin;
    std::optional<Engine::Vector2> anchorMax;
    std::optional<Engine::Vector2> pivot;
    std::optional<Engine::Vector2> size;
    Engine::Vector2 position;
    std::optional<Image> image;
    std::optional<Text> text;
    bool button = false;
    std::optional<Toggle> toggle;
    std::vector<Clip> clips;
    std::optional<Grid> grid;
    std::vector<LayoutElement> children;
    std::optional<ScrollList> scrollList;
    bool active = true;

    // Reads an element and its children; throws an Engine::AuthoredJson::Error that names the element's place
    // ("Panel/Title") and the field at fault. A picture the element names must be there.
    static LayoutElement Read(const nlohmann::ordered_json& node);
    // A descendant by path of names ("Panel/Title"), or null.
    const LayoutElement* Find(std::string_view path) const;

private:
    static LayoutElement Read(const nlohmann::ordered_json& node, const std::string& where);
    void ReadFields(const nlohmann::ordered_json& node);
};

}  // namespace Core
