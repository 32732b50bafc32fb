#pragma once

#include "engine/core/WeakRef.h"
#include "src/modes/BaseLimitation.h"

namespace Core::Game::Mission {
class MissionPanelView;
}

namespace Core::Game::UI {
class GameTimer;
}

namespace Core::Game::Mission::ConcreteMissionLimitation {

// Seconds of game time, counted down by the panel's timer icon; it stands still while a pausing window is shown.
// What is left reads 0 until the limitation ends, then the whole seconds left.
class TimeLimitation final : public BaseLimitation {
public:
    explicit TimeLimitation(MissionPanelView& missionPanelView) : _missionPanelView(missionPanelView) {}

    void Init(const TaskLimitationData& data) override;
    void Start() override;
    // Stops the countdown; the TimeOut of the stopped countdown then reaches no limitation.
    void Finish() override;

private:
    void Fail();
    void Stop();

    MissionPanelView& _missionPanelView;
    Engine::WeakRef<UI::GameTimer> _gameTimerPanel;
    Engine::ScopedSubscription _onTimeOut;
};

}  // namespace Core::Game::Mission::ConcreteMissionLimitation
