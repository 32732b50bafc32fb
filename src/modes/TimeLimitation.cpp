/*
 * Hands the time limit to the panel's timer and turns its TimeOut into a failure. Both endings,
 * Fail and Finish, go through Stop.
 */
#include "src/modes/TimeLimitation.h"

#include "engine/scene/GameObject.h"
#include "src/modes/GameTimer.h"
#include "src/modes/MissionPanelView.h"

namespace Core::Game::Mission::ConcreteMissionLimitation {

void TimeLimitation::Init(const TaskLimitationData& data) {
    _limitationData = data;
    auto& timer = _missionPanelView.ShowLimitationView<UI::GameTimer>(LimitationType::Time);
    _gameTimerPanel = &timer;
    timer.gameObject().SetActive(true);
    timer.SetTimer(TargetValue());
}

void TimeLimitation::Start() {
    auto* timer = _gameTimerPanel.Get();
    if (!timer) return;
    // Subscribed before the countdown starts, so no TimeOut can come too early to be heard.
    _onTimeOut = timer->TimeOut.Subscribe([this] { Fail(); });
    timer->StartTimer();
}

void TimeLimitation::Fail() {
    // Stopping first means the time left is already stored when the failure is raised.
    Stop();
    RaiseFail();
}

void TimeLimitation::Finish() {
    Stop();
}

// The handler goes before the countdown stops, so the stopped countdown's TimeOut is heard by nobody.
void TimeLimitation::Stop() {
    auto* timer = _gameTimerPanel.Get();
    // Read before StopTimer can affect it. The cast drops the fraction: 12.9 seconds are kept as
    // 12.
    if (timer) _leftTargetValue = static_cast<int>(timer->LeftSeconds());
    _onTimeOut.Reset();
    if (timer) timer->StopTimer();
}

}  // namespace Core::Game::Mission::ConcreteMissionLimitation
