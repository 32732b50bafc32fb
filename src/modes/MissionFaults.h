#pragma once

#include <string>
#include <vector>

namespace Core::Game::Mission {
class GameMissionSetting;
}

namespace Core::Game::Mission::Bot {

// What a mission may hold. The bounds keep every run of the check short (the bot plays each swipe two turns ahead,
// so its work grows with the cells times the swipes a limit allows) and keep the game's boards and numbers within
// what its scene and its icons can show.
struct MissionBounds {
    static constexpr int MaxBoardSide = 8;
    static constexpr int MaxBuildAmount = 99;
    static constexpr int MaxSteps = 300;
    static constexpr int MaxSeconds = 300;
    static constexpr int MaxSpawnTableEntries = 16;
};

// What a definition must satisfy besides what the game's own loading already refuses: the checks a designer's
// mistake slips past until a player meets it. Each entry names the rule that fails; empty when the mission is sound.
std::vector<std::string> FindMissionFaults(const Core::Game::Mission::GameMissionSetting& mission);

// The most score any run of the mission can make within its limits; a score goal above it cannot be reached.
long long ScoreCeiling(const Core::Game::Mission::GameMissionSetting& mission);

}  // namespace Core::Game::Mission::Bot
