#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/board/GameSetting.h"
#include "src/modes/TaskLimitationData.h"
#include "src/modes/TaskTargetData.h"
#include "src/modes/TutorialMissionData.h"

namespace Core::Game::Mission {

// A mission: a board (the base's GameConfig) with goals, limits, the gems for one to three stars and perhaps a
// tutorial. Read only while the game runs.
class GameMissionSetting : public GameSetting {
public:
    std::string Guid;
    std::vector<TaskTargetData> Tasks;
    std::vector<TaskLimitationData> LimitationsData;
    // Cumulative gems for reaching 1, 2 and 3 stars.
    std::vector<int> gemReward{0, 0, 0};
    std::optional<TutorialMissionData> tutorialMissionData;

    void Read(const nlohmann::ordered_json& json) override;
    void Write(nlohmann::ordered_json& json) const override;

    // The gems a win earns over the saved best: the table's entry for the new stars less the one for the previous
    // best. None when the best did not improve, or when the table has no entry for the counts (logged).
    std::optional<int> GemsEarned(int prevStars, int newStars) const;

    // Gives the mission a fresh random identity; a tool's operation, never called while playing.
    void SetUniqGuid();

    // What a run needs of a definition, or the first thing it lacks; empty when the mission can be played. The
    // guid's uniqueness is the mission list's to check.
    std::string Problem() const;

    // Reads and checks one mission asset; throws naming the mission when it cannot be played.
    static std::shared_ptr<GameMissionSetting> FromJson(const nlohmann::ordered_json& json, const std::string& name);
};

}  // namespace Core::Game::Mission
