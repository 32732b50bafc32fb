/*
 * Gives access to the held setting's configuration, throwing while none is set.
 */
#include "src/board/GameSettingHolder.h"

#include <stdexcept>

namespace Core::Game {

const GameConfig& GameSettingHolder::Config() const {
    if (!_gameSetting) throw std::logic_error("No game setting chosen!");
    return _gameSetting->GameConfig;
}

}  // namespace Core::Game
