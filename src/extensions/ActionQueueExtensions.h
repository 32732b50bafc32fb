#pragma once

#include "src/extensions/IActionQueue.h"

namespace Modules::CommonExtensions::ActionQueues {

// Runs a queue's actions in the order given: an action queued while another runs goes right after it, and the queue
// reports QueueCompleted each time it runs dry.
class ActionQueueExtensions {
public:
    ActionQueueExtensions() = delete;

    static void RunAction(IActionQueue& queue, IActionQueue::Action action);
    static void InvokeNext(IActionQueue& queue);
};

}  // namespace Modules::CommonExtensions::ActionQueues
