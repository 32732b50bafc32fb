/*
 * Shows the current frame rate in an overlay that it builds itself. Start creates the label and
 * launches a loop that lasts as long as the component; the loop only writes the string _label, and
 * LateUpdate copies that string to the text on screen.
 */
#include "src/frame/FpsCounterView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace Core {
namespace {
constexpr int GuiDepthOrder = 32000 - 2;  // over every other canvas, as an overlay drawn at depth 2 would be
}

std::string FpsCounterView::FormatRate(float framesPerSecond) {
    return "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(framesPerSecond)));
}

void FpsCounterView::OnEnable() {
    // The flag has to be set before the component is enabled, as it is read only here.
    if (!_keepShown) Engine::Destroy(this);
}

void FpsCounterView::Start() {
    CreateLabel();
    FrameRateLoop().Forget();
}

void FpsCounterView::LateUpdate() {
    if (auto* text = _text.Get()) text->text = _label;
}

void FpsCounterView::CreateLabel() {
    Engine::GameObject& overlay = gameObject().CreateChild("FpsCounterLabel");
    overlay.ReplaceTransform<Engine::RectTransform>();
    auto& canvas = overlay.AddComponent<Engine::Canvas>();
    canvas.scaleMode = Engine::Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = GuiDepthOrder;
    Engine::GameObject& label = overlay.CreateChild("Label");
    auto& rect = label.ReplaceTransform<Engine::RectTransform>();
    // Anchored and pivoted at the parent's top left corner, so the offset below means 10 right and
    // 10 down.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    rect.SetAnchoredPosition({10.0f, -10.0f});
    rect.sizeDelta = {150.0f, 40.0f};
    auto& text = label.AddComponent<Engine::Text>();
    text.alignment = Engine::TextAnchor::UpperLeft;
    text.fontSize = 20.0f;
    // Keeps the label from catching touches meant for what lies under it.
    text.raycastTarget = false;
    _text = &text;
}

Engine::Task<> FpsCounterView::FrameRateLoop() {
    // The component can be destroyed while the loop is suspended, so this reference is tested
    // after each wait before a member is touched.
    Engine::WeakRef<FpsCounterView> self(this);
    while (self) {
        if (Engine::Time::timeScale() >= 1.0f) {
            co_await Engine::Delay(100, Engine::DelayType::Game);
            if (!self) break;
            const float frame = Engine::Time::deltaTime();
            // A frame of zero length has no rate; the former label stays. A frame of 0.02 s gives
            // 50 and "FPS :50".
            if (frame > 0.0f) {
                _count = 1.0f / frame;
                _label = FormatRate(_count);
            }
        } else {
            _label = "Pause";
        }
        co_await Engine::Delay(500, Engine::DelayType::Game);
    }
}

}  // namespace Core
