#pragma once

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"

namespace Core::Game {
class GameEvents;
class GameUnitMap;
}  // namespace Core::Game

namespace Core::Achievements {
class AchievementsDataHolder;
}

namespace Core::Achievements::Handlers {

// The groundwork of the Build condition: after every turn it looks at the units the player built (not the spawned
// ones) and at the achievements that ask for a build, and changes nothing yet. No scene binds it.
class BuildAchievementHandler final : public Engine::IDisposable {
public:
    BuildAchievementHandler(Game::GameEvents& gameEvents, const Game::GameUnitMap& gameUnitMap,
                            AchievementsDataHolder& achievementsDataHolder);

    void Dispose() override { _onStep.Reset(); }

private:
    void OnStep();

    const Game::GameUnitMap& _gameUnitMap;
    AchievementsDataHolder& _achievementsDataHolder;
    Engine::ScopedSubscription _onStep;
};

}  // namespace Core::Achievements::Handlers
