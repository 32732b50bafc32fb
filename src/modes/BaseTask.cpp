#include "src/modes/BaseTask.h"

namespace Core::Game::Mission {

// Dispose detaches the only handler that calls this, so a goal finishes once.
void BaseTask::Finish() {
    Dispose();
    _isFinished = true;
    _onFinish.Raise(static_cast<IMissionGame&>(*this));
}

}  // namespace Core::Game::Mission
