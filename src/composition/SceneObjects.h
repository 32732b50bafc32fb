#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
class Scene;
class Template;
}  // namespace Engine
namespace Core::Audio {
class AudioSystem;
}
namespace Core::AdsSystem {
class AdScreenView;
}
namespace Core::WindowSystem {
class WindowTemplates;
}

namespace Core {

// What the program's flags add to every scene.
struct DeveloperOptions {
    bool showFps = false;
};

// The pieces every scene builder places the same way.
class SceneObjects {
public:
    // The scene's sounds and music over the project's clip cache, handed its settings when the scene injects it.
    // Made before the scene's other objects, so it is ready when they are injected.
    static Audio::AudioSystem& CreateAudio(Engine::Scene& scene);

    // The scene's authored layout (Scenes/<name>.json): its "layout" tree on a screen canvas of the scene, its
    // window list and the rest of its fields, read and checked at once.
    struct Layout {
        Engine::GameObject* root = nullptr;
        std::vector<std::shared_ptr<const Engine::Template>> windows;
        std::shared_ptr<const nlohmann::ordered_json> fields;
    };
    static Layout CreateLayout(Engine::Scene& scene, const std::string& sceneName);
    // The window classes of the game's templates, each with what its template names of its own (the shop's goods,
    // the entrance window's icon tables).
    static WindowSystem::WindowTemplates WindowClasses();

    // What the ad network draws over the scene: its full-screen ad and its banners.
    static AdsSystem::AdScreenView& AddAdViews(Engine::Scene& scene);

    static void AddDeveloperTools(Engine::Scene& scene, const DeveloperOptions& options);
};

}  // namespace Core
