#pragma once

#include <memory>

#include "engine/tasks/WaitNode.h"

namespace Engine {

namespace Detail {
class TweenCore;
}

// co_await of a tween's or sequence's end from a Task: resumes in the tween update that completes it, and quietly
// when the tween is killed, its target dies or the tweens are reset. A cancelled token throws
// OperationCanceledException into the task at the next update step, like every other wait.
class TweenAwaiter final : public WaitNode {
public:
    TweenAwaiter(std::shared_ptr<Detail::TweenCore> core, CancellationToken token);
    ~TweenAwaiter() override;

    void await_resume() { WaitNode::await_resume(); }

protected:
    bool IsReadyAtOnce() override;
    void OnSuspend() override;
    bool Poll() override { return IsReadyAtOnce(); }

private:
    friend class Detail::TweenCore;
    void Wake() { WakeNow(); }

    std::shared_ptr<Detail::TweenCore> _core;  // kept so a finished tween can still be asked
    bool _listening = false;
};

}  // namespace Engine
