#pragma once

#include "engine/core/Event.h"

namespace Core::Game::Mission {
struct TaskTargetData;
}

namespace Core::Game::Mission::Interfaces {

// A goal of a mission run. It reports once, through OnFinish, when it is reached.
class IMissionGame {
public:
    virtual ~IMissionGame() = default;

    virtual Engine::Event<IMissionGame&>& OnFinish() = 0;
    // Takes the definition's entry and places the goal's icon on the mission panel.
    virtual void Init(const TaskTargetData& data) = 0;
    // Starts listening to the board.
    virtual void Start() = 0;
    virtual bool IsFinished() const = 0;
};

}  // namespace Core::Game::Mission::Interfaces
