#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/modes/TaskProgressIcon.h"

namespace Engine {
class Slider;
}

namespace Core::Game::UI {

// The time limit's icon: a countdown in game time with its text and a bar that empties, red for the last ten
// seconds. TimeOut is raised once, when the countdown ends by running out or by StopTimer.
class GameTimer : public Mission::ProgressIcon::TaskProgressIcon {
public:
    Engine::Event<> TimeOut;

    // Set on the template.
    Engine::WeakRef<Engine::Slider> _slider;
    Engine::WeakRef<Engine::Image> fillImage;
    Engine::WeakRef<Engine::Text> _leftTime;

    void SetTimer(int totalSeconds);
    // Starts the countdown; its first frame's step is taken before this returns.
    void StartTimer();
    void StopTimer();
    void UpdateSlider();
    float LeftSeconds() const { return _currLeftSeconds; }

    // The bar's share as a bar of `barPixels` pixels can show it: in whole-pixel steps, rounded up (as it is when the
    // width is not known).
    static float ShownShare(float share, float barPixels);
    static float ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value);
    // "mm:ss" of a time span rounded to the millisecond; hours are not shown and a negative span has no sign.
    static std::string Format(float seconds);

private:
    Engine::Task<> ProcessTimer();
    static float BarPixels(const Engine::Slider& slider);

    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
    float _currLeftSeconds = 0.0f;
    int _totalSeconds = 0;
};

}  // namespace Core::Game::UI
