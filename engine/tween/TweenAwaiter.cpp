/*
 * Links a suspended task to its tween core for waking.
 */
#include "engine/tween/TweenAwaiter.h"

#include "engine/tween/TweenCore.h"

namespace Engine {

TweenAwaiter::TweenAwaiter(std::shared_ptr<Detail::TweenCore> core, CancellationToken token)
    : WaitNode(std::move(token), true), _core(std::move(core)) {}

// The core keeps a plain pointer, so it must be taken back before this dies.
TweenAwaiter::~TweenAwaiter() {
    if (_listening) _core->RemoveAwaiter(*this);
}

bool TweenAwaiter::IsReadyAtOnce() {
    return !_core || _core->IsFinished();
}

void TweenAwaiter::OnSuspend() {
    _core->AddAwaiter(*this);
    _listening = true;
}

}  // namespace Engine
