#include "engine/tasks/Delay.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {
namespace {
// Frame times are floats summed in doubles: 0.7f is a hair under 0.7 s. A delay counts as reached within this slack.
constexpr double Slack = 1e-5;
}  // namespace

DelayAwaiter::DelayAwaiter(int milliseconds, DelayType type, CancellationToken token, bool throwOnCancel)
    : WaitNode(std::move(token), throwOnCancel), _seconds(std::max(milliseconds, 0) / 1000.0), _type(type) {}

double DelayAwaiter::Now() const {
    return _type == DelayType::Game ? Time::time() : Time::realtimeSinceStartup();
}

void DelayAwaiter::OnSuspend() {
    _start = Now();
}

bool DelayAwaiter::Poll() {
    return Now() - _start >= _seconds - Slack;
}

}  // namespace Engine
