/*
 * Walks the board on each Step event and, for every unit without the FromSpawn attribute, looks up
 * the saved record of each achievement that has a Build condition. The constructor's subscription
 * drives this until Dispose resets it.
 */
#include "src/meta/BuildAchievementHandler.h"

#include <algorithm>

#include "src/board/GameEvents.h"
#include "src/board/GameUnitMap.h"
#include "src/meta/AchievementsDataHolder.h"

namespace Core::Achievements::Handlers {

BuildAchievementHandler::BuildAchievementHandler(Game::GameEvents& gameEvents, const Game::GameUnitMap& gameUnitMap,
                                                 AchievementsDataHolder& achievementsDataHolder)
    : _gameUnitMap(gameUnitMap), _achievementsDataHolder(achievementsDataHolder) {
    // The callback captures this, and OnStep uses the map and the holder by reference, so both
    // must live as long as the subscription.
    _onStep = gameEvents.Step.Subscribe([this] { OnStep(); });
}

void BuildAchievementHandler::OnStep() {
    _gameUnitMap.Units().ForEach([this](const Game::Cell&, const Game::GameUnitData& unit) {
        if (unit.HasAttribute(Game::GameUnitAttribute::FromSpawn)) return;
        for (const AchievementData& achievement : _achievementsDataHolder.AchievementsData()) {
            // One Build condition is enough; an achievement with several is still looked up once
            // per unit.
            const bool asksForBuild = std::any_of(
                achievement.actionsComplete.begin(), achievement.actionsComplete.end(),
                [](const ActionCompleteData& action) { return action.actionComplete == ActionCompleteType::Build; });
            if (asksForBuild) _achievementsDataHolder.GetAchievementSaveData(achievement.guid);
        }
    });
}

}  // namespace Core::Achievements::Handlers
