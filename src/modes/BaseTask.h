/*
 * Holds the goal definition and the finished state that concrete goals build on: Init stores the
 * data, Start is where a goal begins to listen and Dispose where it stops. Finish sets the flag
 * before raising the event, so a handler of OnFinish already sees IsFinished as true.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/modes/IMissionGame.h"
#include "src/modes/TaskTargetData.h"

namespace Core::Game::Mission {

// What every goal shares: it reports once, when Finish stops it listening and raises OnFinish.
class BaseTask : public Interfaces::IMissionGame, public Engine::Liveness {
public:
    BaseTask() = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    Engine::Event<IMissionGame&>& OnFinish() override { return _onFinish; }
    bool IsFinished() const override { return _isFinished; }
    const TaskTargetData& TaskData() const { return _taskData; }

    void Init(const TaskTargetData& data) override { _taskData = data; }
    void Start() override {}
    virtual void Finish();
    // Empty here, so a goal that subscribes in Start must override this to unsubscribe; Finish
    // relies on it.
    virtual void Dispose() {}

protected:
    TaskTargetData _taskData;

private:
    Engine::Event<IMissionGame&> _onFinish;
    bool _isFinished = false;
};

}  // namespace Core::Game::Mission
