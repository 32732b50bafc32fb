/*
 * Scales and places the block under the board once, at Start, from a fixed table indexed by the
 * board's larger side. Injection has to come before Start, since it supplies the holder from which
 * the board's size is read.
 */
#include "src/modes/MissionCubeFitter.h"

#include <algorithm>
#include <array>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/board/GameSettingHolder.h"

namespace Core::Game::UI {

void MissionCubeFitter::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<GameSettingHolder>(),
                *container.ResolveLongLived<DeviceOrientationManager>());
}

void MissionCubeFitter::Constructor(GameSettingHolder& gameSettingHolder, DeviceOrientationManager&) {
    _gameSettingHolder = &gameSettingHolder;
}

MissionCubeFitter::CubeSize MissionCubeFitter::SizeFor(int side) {
    // Boards of side 3 to 6; any other side takes the 4 x 4 block.
    static constexpr std::array<CubeSize, 4> sizes{{{-4.45f, 7.0f}, {-5.92f, 9.5f}, {-7.2f, 11.8f}, {-8.45f, 14.0f}}};
    // Side 5 gives index 2, so height -7.2 and scale 11.8. Side 8 gives index 5, outside the
    // table, and takes entry 1.
    const int k = side - 3;
    return k >= 0 && k < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(k)] : sizes[1];
}

void MissionCubeFitter::Start() {
    // Without a chosen setting there is no board size to read, and the block keeps the transform
    // it has in the scene.
    if (!_gameSettingHolder || !_gameSettingHolder->Setting()) return;
    const auto& config = _gameSettingHolder->Config();
    const CubeSize size = SizeFor(std::max(config.Width, config.Height));
    Engine::Transform& block = transform();
    block.SetLocalScale({size.Scale, size.Scale, 1.0f});
    // Only the height comes from the table: x is kept as it was placed, and z is set to 0.
    block.SetPosition({block.position().x, size.PosY, 0.0f});
}

}  // namespace Core::Game::UI
