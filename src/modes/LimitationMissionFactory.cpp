/*
 * Maps a limitation type to a newly built object that the caller owns, resolving from the
 * container just what that class needs. Resolution happens on each call, not when the factory is
 * built.
 */
#include "src/modes/LimitationMissionFactory.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "src/board/GameController.h"
#include "src/board/GameEvents.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/StepLimitation.h"
#include "src/modes/TimeLimitation.h"

namespace Core::Game::Mission {

using namespace ConcreteMissionLimitation;

std::unique_ptr<Interfaces::IMissionLimitation> LimitationMissionFactory::Create(const LimitationType& type) {
    auto& c = _container;
    switch (type) {
        case LimitationType::Time:
            return std::make_unique<TimeLimitation>(*c.Resolve<MissionPanelView>());
        case LimitationType::Steps:
            return std::make_unique<StepLimitation>(*c.Resolve<GameController>(), *c.Resolve<MissionPanelView>(),
                                                    *c.Resolve<GameEvents>());
        case LimitationType::None:
            break;
    }
    // Reached by None through its break and by a number that matches no case, so a caller gets an
    // exception and not a null pointer.
    throw std::runtime_error("Not found mission!");
}

}  // namespace Core::Game::Mission
