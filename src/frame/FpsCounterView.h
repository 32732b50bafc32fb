#pragma once

#include <string>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Text;
}

namespace Core {

// The developer's frame-rate label in the top left corner. In a player's game it removes itself as soon as it is
// enabled; the program's frame-rate flag keeps it.
class FpsCounterView final : public Engine::Component {
public:
    void SetEditorFields(bool keepShown) { _keepShown = keepShown; }

    const std::string& Label() const { return _label; }
    float Count() const { return _count; }
    // "FPS :" and the rate rounded to the nearest whole number, halves to the even one.
    static std::string FormatRate(float framesPerSecond);

protected:
    void OnEnable() override;
    void Start() override;
    // The label's drawing pass: the text shows the latest label.
    void LateUpdate() override;

private:
    Engine::Task<> FrameRateLoop();
    void CreateLabel();

    std::string _label;
    float _count = 0.0f;
    bool _keepShown = false;
    Engine::WeakRef<Engine::Text> _text;
};

}  // namespace Core
