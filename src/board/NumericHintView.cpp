/*
 * Lifts a popped hint frame by frame and asks for its return once its time is up. Popping clears
 * the pushed flag before the rise starts, because the loop ends on that flag. Pushing and
 * destroying set their flags and cancel the token, which ends a rise that is waiting for its next
 * frame.
 */
#include "src/board/NumericHintView.h"

#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Yield.h"

namespace Core::Game {

namespace {

constexpr float LifetimeSeconds = 2.0f;
// Over the 2 s lifetime this lifts the hint by about 1.6 world units.
constexpr float RiseSpeed = 0.8f;

}  // namespace

void NumericHintView::OnPop() {
    View::OnPop();
    _isPushed = false;
    Fly();
}

void NumericHintView::OnPush() {
    _isPushed = true;
    if (_rise) _rise->Cancel();
    _rise.reset();
    View::OnPush();
}

void NumericHintView::SetText(const std::string& text) {
    if (_value) _value->text = text;
}

void NumericHintView::Fly() {
    // A rise under way is cancelled before its source is replaced, so two calls do not lift the
    // hint at double speed.
    if (_rise) _rise->Cancel();
    _rise.emplace();
    Rise(_rise->Token()).Forget();
}

Engine::Task<void> NumericHintView::Rise(Engine::CancellationToken token) {
    float lifetime = LifetimeSeconds;
    while (!_isDestroyed && !_isPushed) {
        Engine::Transform& moved = transform();
        Engine::Vector3 at = moved.position();
        at.y += RiseSpeed * Engine::Time::deltaTime();
        at.z = 0.0f;
        moved.SetPosition(at);
        // Kept in a local: GCC 12 mishandles an awaited temporary inside a condition.
        const bool next = co_await Engine::YieldOrCancelled(token);
        if (!next) co_return;  // pushed back or destroyed: this view may be gone
        lifetime -= Engine::Time::deltaTime();
        if (lifetime <= 0.0f) break;
    }
    if (!_isDestroyed && !_isPushed && Push) Push();
}

void NumericHintView::OnDestroy() {
    _isDestroyed = true;
    if (_rise) _rise->Cancel();
}

}  // namespace Core::Game
