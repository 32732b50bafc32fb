#pragma once

#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/frame/View.h"

namespace Engine {
class Text;
}

namespace Core::Game {

// The "+8" over a freshly merged unit: it rises for 2 s of game time each time it leaves the pool, then goes back.
class NumericHintView final : public Views::View {
public:
    // Set on the template.
    Engine::WeakRef<Engine::Text> _value;

    void OnPop() override;
    void OnPush() override;
    void SetText(const std::string& text);
    // Starts the rise; leaving the pool starts it by itself.
    void Fly();

    bool IsPushed() const { return _isPushed; }

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> Rise(Engine::CancellationToken token);

    bool _isDestroyed = false;
    bool _isPushed = false;
    // Going back to the pool ends the rise of that trip, so a quick re-use never runs two rises.
    std::optional<Engine::CancellationTokenSource> _rise;
};

}  // namespace Core::Game
