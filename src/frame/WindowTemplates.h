#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
class Template;
}  // namespace Engine

namespace Core {
class LayoutAsset;
}

namespace Core::WindowSystem {

class BaseWindow;

// Window templates as authored assets (Windows/<Name>.json): the window's class, type and pause flag, its canvas,
// and a tree of UI elements (rects, images, labels by localisation key, buttons). A window class adds its own
// component to the root and finds its elements by name when it wakes.
class WindowTemplates {
public:
    using ClassBuilder = std::function<BaseWindow&(Engine::GameObject& root)>;
    // For a class whose "window" entry names editor data of its own (an asset the window is given): runs when the
    // template loads, so a broken asset fails the start too, and returns the builder.
    using ClassLoader = std::function<ClassBuilder(const nlohmann::ordered_json& window, const LayoutAsset& asset)>;

    WindowTemplates();

    // "BaseWindow" is known from the start; a window with behaviour of its own registers its class here.
    void RegisterClass(std::string className, ClassBuilder builder);
    void RegisterClass(std::string className, ClassLoader loader);
    // What a class's builder finds in its tree by path: a template without them is refused when it loads, so the
    // build that looks them up cannot fail when the window first opens.
    struct Elements {
        std::vector<std::string> paths;
        std::vector<std::string> buttons;
    };
    void RegisterClass(const std::string& className, const Elements& needs, ClassBuilder builder);

    // Reads and checks the whole file now, so a missing or broken template (or a picture it names that is not
    // there) fails the start with a message naming the file.
    std::shared_ptr<const Engine::Template> Load(const std::string& relativePath) const;
    std::vector<std::shared_ptr<const Engine::Template>> LoadAll(const std::vector<std::string>& relativePaths) const;

    // The sorting order of a template's canvas ("canvas": {"sortingOrder": N}), 0 without one; throws an
    // Engine::AuthoredJson::Error for a value that is not a whole number.
    static int CanvasOrder(const nlohmann::ordered_json& json);

private:
    struct Class {
        ClassLoader loader;
        Elements needs;
    };
    std::map<std::string, Class, std::less<>> _classes;
};

}  // namespace Core::WindowSystem
