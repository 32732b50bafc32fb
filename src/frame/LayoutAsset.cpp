/*
 * Turns a JSON layout file into a tree of scene objects. Read loads and parses the file, Describe
 * turns the JSON into a LayoutElement, and Make walks that description, adding the components it
 * asks for and recursing into its children. Build does the last two steps on an object it is
 * given, while LoadTemplate does the first two once and keeps the description for every object
 * made from the template. Failures to read or parse name the asset's kind and file.
 */
#include "src/frame/LayoutAsset.h"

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
#include "src/frame/LayoutElement.h"
#include "src/frame/LocalizedText.h"
#include "src/frame/ToggleButton.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

// Slides the element by an offset while fading it, as a panel leaving the screen.
std::shared_ptr<Engine::AnimationClip> ExitClip(std::string name, Engine::Vector2 move, float fadeTo, float seconds) {
    // The start position is read when the clip is run, not when it is made, so the slide is
    // relative to where the element stands then: from (0, 100) with a move of (0, -800) it ends at
    // (0, -700). The target must have a RectTransform, which Make gives to each element it builds.
    return std::make_shared<Engine::AnimationClip>(std::move(name), [=](Engine::GameObject& target) {
        auto* rect = target.GetComponent<Engine::RectTransform>();
        const Engine::Vector2 start = rect->anchoredPosition();
        auto& tweens = Engine::TweenManager::Instance();
        Engine::Sequence sequence = tweens.CreateSequence();
        // The tween drives a plain factor from 0 to 1; the setter scales the offset by it and
        // never writes it back here.
        float progress = 0.0f;
        sequence.Append(tweens
                            .To([progress]() mutable { return progress; },
                                [rect, start, move](float t) {
                                    rect->SetAnchoredPosition({start.x + move.x * t, start.y + move.y * t});
                                },
                                1.0f, seconds)
                            .SetEase(Engine::Ease::InBack));
        sequence.Join(tweens
                          .To([&target] { return Engine::AnimationClip::AlphaOf(target); },
                              [&target](float a) { Engine::AnimationClip::SetAlpha(target, a); }, fadeTo, seconds)
                          .SetEase(Engine::Ease::Linear));
        return sequence;
    });
}

// An absent value leaves the field as the component set it up, so a layout states only what
// differs from the defaults.
void SetIf(Engine::Vector2& field, const std::optional<Engine::Vector2>& value) {
    if (value) field = *value;
}

void SetIf(float& field, const std::optional<float>& value) {
    if (value) field = *value;
}

void AddImage(const LayoutElement::Image& spec, Engine::GameObject& object) {
    auto& image = object.AddComponent<Engine::Image>();
    if (spec.color) image.color = *spec.color;
    image.raycastTarget = spec.raycastTarget;
    image.preserveAspect = spec.preserveAspect;
    if (spec.sprite) image.sprite = Engine::Graphics::LoadSprite(spec.sprite->string());
    // The border is a property of the sprite, so without a sprite it is ignored. One number serves
    // all four sides: 12 gives {12, 12, 12, 12}, while 0 keeps the border the sprite came with.
    if (image.sprite && spec.border > 0.0f) image.sprite->border = {spec.border, spec.border, spec.border, spec.border};
    image.type = spec.type;
}

void AddText(const LayoutElement::Text& spec, Engine::GameObject& object) {
    auto& text = object.AddComponent<Engine::Text>();
    text.color = spec.color;
    SetIf(text.fontSize, spec.fontSize);
    text.bold = spec.bold;
    text.wrap = spec.wrap;  // a number shrinks on its line rather than break
    text.alignment = spec.alignment;
    // Fixed here, unlike for an image, where the layout decides.
    text.raycastTarget = false;
    text.text = spec.text;
    if (spec.key) object.AddComponent<LocalizedText>(*spec.key);
}

void AddGrid(const LayoutElement::Grid& spec, Engine::GameObject& object) {
    auto& grid = object.AddComponent<Engine::GridLayout>();
    SetIf(grid.cellSize, spec.cellSize);
    SetIf(grid.spacing, spec.spacing);
    if (spec.columns) grid.columns = *spec.columns;
    SetIf(grid.paddingTop, spec.paddingTop);
}

void AddScrollList(const LayoutElement::ScrollList& spec, Engine::GameObject& object) {
    auto& list = object.AddComponent<Engine::ScrollList>();
    // The content is looked up below this object, so the children must already exist. The pointer
    // is null when nothing is found or when the found transform is not a RectTransform.
    list.content = dynamic_cast<Engine::RectTransform*>(object.transform().Find(spec.content));
    SetIf(list.spacing, spec.spacing);
    SetIf(list.paddingTop, spec.paddingTop);
    SetIf(list.paddingBottom, spec.paddingBottom);
}

}  // namespace

// Loading and parsing are caught apart so that the message tells an unreadable file from one with
// bad content. Fail always throws, which is why nothing is returned after it.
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
    throw std::runtime_error("The " + _kind + " " + _file + " is broken: " + what);
}

LayoutElement LayoutAsset::Describe(const Json& element) const {
    return Checked([&] { return LayoutElement::Read(element); });
}

// Reading the full description is the check itself; the result is dropped and no scene object is
// made.
void LayoutAsset::Check(const Json& element) const {
    (void)Describe(element);
}

// The order of the steps matters. The RectTransform comes first because the layout values are
// written to it, and the image comes before the toggle, which looks it up on the same object to
// swap its sprites.
void LayoutAsset::Make(const LayoutElement& element, Engine::GameObject& object) {
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    SetIf(rect.anchorMin, element.anchorMin);
    SetIf(rect.anchorMax, element.anchorMax);
    SetIf(rect.pivot, element.pivot);
    SetIf(rect.sizeDelta, element.size);
    rect.SetAnchoredPosition(element.position);

    if (element.image) AddImage(*element.image, object);
    if (element.text) AddText(*element.text, object);
    if (element.button) object.AddComponent<Engine::Button>();
    if (element.toggle)
        object.AddComponent<ToggleButton>().SetEditorFields(
            object.GetComponent<Engine::Image>(), Engine::Graphics::LoadSprite(element.toggle->on.string()),
            Engine::Graphics::LoadSprite(element.toggle->off.string()), false);
    if (!element.clips.empty()) {
        auto& animation = object.AddComponent<Engine::Animation>();
        for (const LayoutElement::Clip& clip : element.clips)
            animation.AddClip(ExitClip(clip.name, clip.move, clip.fadeTo, clip.seconds));
    }
    if (element.grid) AddGrid(*element.grid, object);
    for (const LayoutElement& child : element.children) Make(child, object.CreateChild(child.name));
    // Runs after the loop over the children, since the list finds its content among them.
    if (element.scrollList) AddScrollList(*element.scrollList, object);
    object.SetActive(element.active);
}

void LayoutAsset::Build(const Json& element, Engine::GameObject& object) const {
    Make(Describe(element), object);
}

// The file is read and described here, before the template exists, so a broken layout fails at
// loading and not when the first object is made.
std::shared_ptr<const Engine::Template> LayoutAsset::LoadTemplate(const std::string& file, const std::string& kind,
                                                                  std::function<void(Engine::GameObject&)> finish) {
    const LayoutAsset asset(file, kind);
    auto element = std::make_shared<const LayoutElement>(asset.Describe(asset.Read()));
    // Copied before the call below, whose lambda moves element away; arguments of one call have no
    // fixed order of evaluation, so reading the name there could meet an empty pointer.
    const std::string name = element->name;
    return std::make_shared<Engine::Template>(
        name, [element = std::move(element), finish = std::move(finish)](Engine::GameObject& root) {
            // Each object is built from the same constant description. The optional finish step
            // runs last, when the whole tree is there for it to look up elements.
            Make(*element, root);
            if (finish) finish(root);
        });
}

// For elements the caller relies on: a path that finds nothing throws with the root's name and the
// path, so the result needs no null test.
Engine::GameObject& LayoutAsset::Element(Engine::GameObject& root, std::string_view path) {
    Engine::Transform* found = root.transform().Find(path);
    if (!found) throw std::logic_error(root.name() + " has no element " + std::string(path));
    return found->gameObject();
}

}  // namespace Core
