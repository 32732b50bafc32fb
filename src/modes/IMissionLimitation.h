#pragma once

#include "engine/core/Event.h"
#include "src/modes/LimitationType.h"

namespace Core::Game::Mission {
struct TaskLimitationData;
}

namespace Core::Game::Mission::Interfaces {

// A limit of a mission run: raises OnFail when it is used up.
class IMissionLimitation {
public:
    virtual ~IMissionLimitation() = default;

    virtual Engine::Event<IMissionLimitation&>& OnFail() = 0;
    // Takes the definition's entry and places the limit's icon on the mission panel.
    virtual void Init(const TaskLimitationData& data) = 0;
    // Starts counting.
    virtual void Start() = 0;
    // Ends the limit on a win: it stops counting and LeftTargetValue keeps what was left.
    virtual void Finish() = 0;
    virtual bool IsFailed() const = 0;
    // Shifts or whole seconds left.
    virtual int LeftTargetValue() const = 0;
    virtual int TargetValue() const = 0;
    virtual LimitationType Type() const = 0;
};

}  // namespace Core::Game::Mission::Interfaces
