#pragma once

#include <string>
#include <vector>

namespace Core::Game::Mission {
class GameMissionSetting;
}

namespace Core::Game::Mission::Bot {

// What a definition must satisfy besides what the game's own loading already refuses: the checks a designer's
// mistake slips past until a player meets it. Each entry names the rule that fails; empty when the mission is sound.
std::vector<std::string> FindMissionFaults(const Core::Game::Mission::GameMissionSetting& mission);

}  // namespace Core::Game::Mission::Bot
