#pragma once

#include <memory>

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Core::City {

// What the city scene hands its grid: the ground tile and the object the tiles stand under.
struct CityGridDto {
    std::shared_ptr<const Engine::Template> GroundTileTemplate;
    Engine::Transform* RootGroundTiles = nullptr;  // a root object of the city scene, which outlives the grid
};

}  // namespace Core::City
