/*
 * Assembles the city scene in code: sorting layers, camera, an empty parent for the ground tiles,
 * and then the installer that receives the tile template and that parent.
 */
#include "src/composition/CitySceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/BoardTemplates.h"
#include "src/composition/CityInstaller.h"

namespace Core {

// Tall enough that the whole 8 x 8 diamond (16 units wide) fits a portrait phone.
constexpr float CityCameraSize = 14.5f;

void CitySceneBuilder::Build(Engine::Scene& scene) {
    Engine::SortingLayers::Define({"Default", Game::BoardTemplates::GroundLayer});
    Engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().orthographicSize = CityCameraSize;
    City::CityGridDto dto;
    dto.GroundTileTemplate = Game::BoardTemplates::GroundTile();
    // The dto holds a plain pointer to this transform, so the GroundTiles object must exist for as
    // long as the grid uses it.
    dto.RootGroundTiles = &scene.CreateObject("GroundTiles").transform();
    scene.AddInstaller<DI::CityInstaller>(std::move(dto));
}

}  // namespace Core
