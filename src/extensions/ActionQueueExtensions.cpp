/*
 * Chains queued actions: RunAction wraps each one so that its end starts the next through
 * InvokeNext, until an empty list brings QueueCompleted.
 */
#include "src/extensions/ActionQueueExtensions.h"

namespace Modules::CommonExtensions::ActionQueues {

void ActionQueueExtensions::RunAction(IActionQueue& queue, IActionQueue::Action action) {
    if (!queue.Actions()) queue.SetActions(std::make_shared<IActionQueue::ActionList>());
    // The queue is held by reference, so it must outlive the stored actions.
    queue.Actions()->push_back([&queue, action = std::move(action)] {
        queue.SetIsActionRunning(true);
        action();
        queue.SetIsActionRunning(false);
        InvokeNext(queue);
    });
    if (!queue.IsActionRunning()) InvokeNext(queue);
}

void ActionQueueExtensions::InvokeNext(IActionQueue& queue) {
    const auto actions = queue.Actions();
    if (!actions || actions->empty()) {
        queue.QueueCompleted();
        return;
    }
    // Taken off first, since the wrapper's own InvokeNext looks at the front again.
    const IActionQueue::Action next = std::move(actions->front());
    actions->pop_front();
    next();
}

}  // namespace Modules::CommonExtensions::ActionQueues
