#pragma once

#include "src/modes/IMissionLimitation.h"
#include "src/modes/TaskLimitationData.h"

namespace Core::Game::Mission {

// What both limits keep: the definition's entry, what is left, and the one report of being used up.
class BaseLimitation : public Interfaces::IMissionLimitation {
public:
    BaseLimitation() = default;
    BaseLimitation(const BaseLimitation&) = delete;
    BaseLimitation& operator=(const BaseLimitation&) = delete;

    Engine::Event<IMissionLimitation&>& OnFail() override { return _onFail; }
    bool IsFailed() const override { return _isFailed; }
    int LeftTargetValue() const override { return _leftTargetValue; }
    int TargetValue() const override { return _limitationData.TargetValue; }
    LimitationType Type() const override { return _limitationData.Type; }

protected:
    void RaiseFail() {
        _isFailed = true;
        _onFail.Raise(static_cast<IMissionLimitation&>(*this));
    }

    TaskLimitationData _limitationData;
    int _leftTargetValue = 0;

private:
    bool _isFailed = false;
    Engine::Event<IMissionLimitation&> _onFail;
};

}  // namespace Core::Game::Mission
