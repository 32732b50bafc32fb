#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/board/BoosterType.h"

namespace Engine {
class Sprite;
}

namespace Core::Game::Boosters {

// One button under the board, as authored under assets/Boosters.
struct BoosterData {
    std::string keyName;
    BoosterType boosterType = BoosterType::None;
    std::shared_ptr<Engine::Sprite> boosterIcon;

    // Throws naming the file when it is not a booster: an unknown type or an icon that is not there.
    static BoosterData Load(const std::string& relativePath);
    static std::vector<BoosterData> LoadAll(const std::vector<std::string>& relativePaths);
};

}  // namespace Core::Game::Boosters
