#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace Modules::CommonExtensions::ActionQueues {

// Something that runs its actions one after another (see ActionQueueExtensions).
class IActionQueue {
public:
    using Action = std::function<void()>;
    using ActionList = std::deque<Action>;

    virtual ~IActionQueue() = default;
    // Absent until first needed.
    virtual std::shared_ptr<ActionList> Actions() const = 0;
    virtual void SetActions(std::shared_ptr<ActionList> actions) = 0;
    virtual bool IsActionRunning() const = 0;
    virtual void SetIsActionRunning(bool running) = 0;
    virtual void QueueCompleted() = 0;
};

}  // namespace Modules::CommonExtensions::ActionQueues
