#include "src/modes/GameTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Slider.h"
#include "engine/render/Text.h"
#include "engine/tasks/Yield.h"

namespace Core::Game::UI {
namespace {

constexpr float WarningSeconds = 10.0f;
constexpr Engine::Color Warning{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void GameTimer::SetTimer(int totalSeconds) {
    _totalSeconds = totalSeconds;
    _currLeftSeconds = static_cast<float>(totalSeconds);
    UpdateSlider();
}

void GameTimer::StartTimer() {
    ProcessTimer().Forget();
}

void GameTimer::StopTimer() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void GameTimer::UpdateSlider() {
    auto* slider = _slider.Get();
    if (!slider) return;
    const float share = ConvertRange(0.0f, static_cast<float>(_totalSeconds), 0.0f, 1.0f, _currLeftSeconds);
    // A frame whose bar and digits look as before draws nothing, so the bar only moves when its edge crosses a pixel.
    const float shown = ShownShare(share, BarPixels(*slider));
    if (shown != slider->value()) slider->SetValue(shown);
}

float GameTimer::BarPixels(const Engine::Slider& slider) {
    const auto* bar = dynamic_cast<const Engine::RectTransform*>(&slider.transform());
    if (!bar) return 0.0f;
    // Screen canvases place their elements in pixels, so the bar's ends in the world are its ends on the screen.
    const Engine::Rect r = bar->rect();
    const Engine::Vector3 left = bar->TransformPoint({r.x, r.y, 0.0f});
    const Engine::Vector3 right = bar->TransformPoint({r.x + r.width, r.y, 0.0f});
    return std::hypot(right.x - left.x, right.y - left.y);
}

float GameTimer::ShownShare(float share, float barPixels) {
    if (barPixels < 1.0f || share <= 0.0f) return share;
    // Rounded up, so the bar is empty only when the time is out.
    return std::min(1.0f, std::ceil(share * barPixels - 1e-3f) / barPixels);
}

float GameTimer::ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value) {
    // Maps one range onto another in a straight line: 15 seconds left of 60 puts the slider at
    // 0.25.
    const float scale = (newEnd - newStart) / (originalEnd - originalStart);
    return (value - originalStart) * scale + newStart;
}

std::string GameTimer::Format(float seconds) {
    // The last frame can take the time just below zero; the absolute value shows -0.01 as "00:00"
    // without a minus sign. Rounding to milliseconds comes first, so 59.9996 shows "01:00" while
    // 59.4 shows "00:59".
    const long long milliseconds = std::llabs(std::llround(static_cast<double>(seconds) * 1000.0));
    const long long wholeSeconds = milliseconds / 1000;
    char text[8];
    // Minutes wrap at 60, so the text stays at five characters and fits the buffer.
    std::snprintf(text, sizeof text, "%02lld:%02lld", (wholeSeconds / 60) % 60, wholeSeconds % 60);
    return text;
}

Engine::Task<> GameTimer::ProcessTimer() {
    // The scene may end while the loop waits for a frame: then it stops without touching the destroyed icon.
    const Engine::WeakRef<GameTimer> self(this);
    // A new source for each run, so an earlier stop does not cancel this one.
    _cancellationTokenSource.emplace();
    const Engine::CancellationToken token = _cancellationTokenSource->Token();
    while (_currLeftSeconds > 0.0f && !token.IsCancellationRequested()) {
        _currLeftSeconds -= Engine::Time::deltaTime();
        if (auto* text = _leftTime.Get()) text->text = Format(_currLeftSeconds);
        UpdateSlider();
        if (_currLeftSeconds <= WarningSeconds) {
            if (auto* image = fillImage.Get()) image->color = Warning;
            if (auto* text = _leftTime.Get()) text->color = Warning;
        }
        co_await Engine::Yield();
        // Checked before the loop condition, which reads members of the timer.
        if (!self) co_return;
    }
    TimeOut.Raise();
}

}  // namespace Core::Game::UI
