#pragma once

#include <memory>

namespace Engine {
class Template;
}

namespace Core::Game::Mission::ProgressIcon {

// One row of the mission panel's icon tables: the icon template for a goal or limit type.
template <typename T>
struct MissionProgressIconConcrete {
    std::shared_ptr<const Engine::Template> taskProgressIcon;
    T type{};
};

}  // namespace Core::Game::Mission::ProgressIcon
