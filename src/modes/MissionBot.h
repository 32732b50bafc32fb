#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/board/GameSwipeDirection.h"

namespace Core::Game::Mission {
class GameMissionSetting;
}

namespace Core::Game::Mission::Bot {

// How one run went.
struct BotRun {
    bool won = false;
    int swipes = 0;
    // Why a lost run ended: "full board", "steps", "time", or "no move" when every swipe left the board as it was.
    std::string end;
    // The swipes in the order played.
    std::vector<Core::Game::GameSwipeDirection> moves;
};

// How a mission went over a number of seeds.
struct BotSummary {
    int runs = 0;
    int won = 0;
    long long wonSwipes = 0;
    std::map<std::string, int> ends;

    double MeanSwipes() const { return won > 0 ? static_cast<double>(wonSwipes) / won : 0.0; }
    // "full board 3, steps 2": how the lost runs ended.
    std::string Losses() const;
    // The check's rule for a playable mission: empty when some run was won.
    std::string Fault() const;
};

// Our own player: at each turn it tries every swipe two turns ahead on the real board model and takes the one that
// leaves it nearest its goals with room to move. Time limits are played at a fixed pace of swipes per second.
class MissionBot {
public:
    static constexpr double SwipesPerSecond = 2.0;

    // Seeds the engine's random source, so a seed replays the same spawns.
    static BotRun Play(std::shared_ptr<const Core::Game::Mission::GameMissionSetting> mission, std::uint32_t seed);
    // Seeds 1 to seeds.
    static BotSummary PlaySeeds(const std::shared_ptr<const Core::Game::Mission::GameMissionSetting>& mission,
                                int seeds);
    // Everything the mission check holds against one definition: its faults, else the bot's verdict.
    static std::vector<std::string> Check(const std::shared_ptr<const Core::Game::Mission::GameMissionSetting>& mission,
                                          int seeds);
};

}  // namespace Core::Game::Mission::Bot
