#pragma once

#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Core {

// The tutorial's pooled views, each from its authored layout under Tutorial/: the overlay "MissionTutorialView" and
// the arrows, whose layout also gives the turn and scale they stand at.
class MissionTutorialTemplates {
public:
    MissionTutorialTemplates() = delete;

    // The template of a name, for the view pool asset; null for a name without a layout.
    static std::shared_ptr<Engine::Template> PooledView(const std::string& name);
};

}  // namespace Core
