#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Core::Game::Mission {
class GameMissionSetting;
}

namespace Tools::MissionCheck {

// How one run went.
struct BotRun {
    bool won = false;
    int swipes = 0;
    // Why a lost run ended: "full board", "steps", "time", or "no move" when every swipe left the board as it was.
    std::string end;
};

// Our own player: at each turn it tries every swipe two turns ahead on the real board model and takes the one that
// leaves it nearest its goals with room to move. Time limits are played at a fixed pace of swipes per second.
class MissionBot {
public:
    static constexpr double SwipesPerSecond = 2.0;

    // Seeds the engine's random source, so a seed replays the same spawns.
    static BotRun Play(std::shared_ptr<const Core::Game::Mission::GameMissionSetting> mission, std::uint32_t seed);
};

}  // namespace Tools::MissionCheck
