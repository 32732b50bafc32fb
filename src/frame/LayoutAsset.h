#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AuthoredJson.h"

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

namespace Core {

struct LayoutElement;

// Authored UI as JSON: a tree of elements (rect, image, label by localisation key, button, two-picture switch, an
// exit animation, a scrolled list of one child's children, a grid that places the children), the same format for window
// templates and scene layouts. A
// broken file fails the start with a message that names it and the element at fault.
class LayoutAsset {
public:
    // `kind` names the asset in messages ("window template", "layout").
    LayoutAsset(std::string file, std::string kind) : _file(std::move(file)), _kind(std::move(kind)) {}

    // The file as a JSON object; throws when it cannot be read or is not one.
    nlohmann::ordered_json Read() const;
    // Every field of the element and its children, read and checked: done once at load, so a picture that is not
    // there fails the start, and what a build uses was checked then.
    LayoutElement Describe(const nlohmann::ordered_json& element) const;
    void Check(const nlohmann::ordered_json& element) const;
    // Builds the element on the object (its rect, components and children) from its description and nothing else.
    static void Make(const LayoutElement& element, Engine::GameObject& object);
    void Build(const nlohmann::ordered_json& element, Engine::GameObject& object) const;

    [[noreturn]] void Fail(const std::string& what) const;
    // Runs a read of the file's fields (Engine::AuthoredJson); a field it refuses fails the asset, naming it.
    template <typename Read>
    decltype(auto) Checked(Read&& read) const {
        try {
            return std::forward<Read>(read)();
        } catch (const Engine::AuthoredJson::Error& error) {
            Fail(error.what());
        }
    }

    // A template made from a whole authored file, read and checked now; `finish` adds the behaviour to each built
    // tree (its components and their editor fields).
    static std::shared_ptr<const Engine::Template> LoadTemplate(const std::string& file, const std::string& kind,
                                                                std::function<void(Engine::GameObject&)> finish);

    // A descendant of a built layout by path ("Panel/Title"); throws naming the path when it is missing, since the
    // code that asks is written against the authored file.
    static Engine::GameObject& Element(Engine::GameObject& root, std::string_view path);

private:
    std::string _file;
    std::string _kind;
};

}  // namespace Core
