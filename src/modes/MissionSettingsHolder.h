#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Core::Game::Mission {

class GameMissionSetting;

// The missions in play order; a mission's number is its position plus one.
class MissionSettingsHolder {
public:
    // Refuses two missions with one guid and a mission without one, naming them: the progress store keys the stars
    // by guid. names[i] names settings[i] in the message; a shorter list names missions by their number.
    explicit MissionSettingsHolder(std::vector<std::shared_ptr<const GameMissionSetting>> settings,
                                   const std::vector<std::string>& names = {});
    MissionSettingsHolder(const MissionSettingsHolder&) = delete;
    MissionSettingsHolder& operator=(const MissionSettingsHolder&) = delete;

    const std::vector<std::shared_ptr<const GameMissionSetting>> settings;

    int TotalStars() const { return static_cast<int>(settings.size()) * 3; }

    // Reads the ordered list, which names the mission assets by their paths under assets/; a mission that cannot
    // be played stops the start with a message naming it.
    static std::shared_ptr<MissionSettingsHolder> Load(const std::string& path = "Missions/MissionList");
};

}  // namespace Core::Game::Mission
