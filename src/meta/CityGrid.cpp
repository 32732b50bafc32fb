/*
 * Builds the city's floor from the first configured area and centres the main camera on it.
 * Initialize lays the tiles and then moves the camera; both steps convert cells with
 * CellToWorldPos, so the camera's target matches where the tiles stand.
 */
#include "src/meta/CityGrid.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/GameUtil.h"
#include "src/meta/CityConfigurator.h"

namespace Core::City {

namespace {

// The result refers into the configurator's own list, so it must not outlive the configurator.
const CityAreaConfig& FirstArea(const CityConfigurator& configurator) {
    const auto& areas = configurator.Config().AreaConfigs;
    if (areas.empty()) throw std::logic_error("The city has no area to lay out");
    return areas.front();
}

}  // namespace

CityGrid::CityGrid(const CityConfigurator& cityConfigurator, CityGridDto cityGridDto)
    : _cityConfigurator(cityConfigurator), _cityGridDto(std::move(cityGridDto)) {}

void CityGrid::Initialize() {
    ShowGroundTiles();
    SetCameraPosition();
}

void CityGrid::ShowGroundTiles() {
    if (!_cityGridDto.GroundTileTemplate) throw std::logic_error("The city grid has no ground tile template");
    const CityAreaConfig& area = FirstArea(_cityConfigurator);
    // An 8 x 8 area gives 64 tiles, with x and y from 0 to 7; a width or height of 0 gives none.
    for (int x = 0; x < area.Width; ++x) {
        for (int y = 0; y < area.Height; ++y) {
            const Engine::Vector2 position = Game::GameUtil::CellToWorldPos({x, y});
            Engine::Instantiate(*_cityGridDto.GroundTileTemplate, {position.x, position.y, 0.0f}, 0.0f,
                                _cityGridDto.RootGroundTiles);
        }
    }
}

void CityGrid::SetCameraPosition() {
    Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera the tiles stay and only the centring is skipped.
    if (!camera) return;
    const CityAreaConfig& area = FirstArea(_cityConfigurator);
    const Engine::Vector2 a = Game::GameUtil::CellToWorldPos({0, 0});
    // The opposite corner of the area: cells count from 0, so 8 x 8 ends at (7, 7). The camera
    // goes halfway between the two corners and keeps its own z.
    const Engine::Vector2 b = Game::GameUtil::CellToWorldPos({area.Width - 1, area.Height - 1});
    Engine::Transform& transform = camera->transform();
    transform.SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, transform.position().z});
}

}  // namespace Core::City
