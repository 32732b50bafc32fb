#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

// A timeline of tweens and callbacks placed at times; the sequence drives its parts, which leave the manager.
// Parts are placed when added, so set a part's delay and loops before adding it.
class SequenceCore final : public TweenCore {
public:
    float Duration() const override { return _duration; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

    void Rewind() override;
    void Abandon() override;

protected:
    void Render(float position, int loop) override;
    void OnLoopChange(int previousLoop, int loop) override;
    void OnEnd() override;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Place(float start, std::shared_ptr<TweenCore> tween);
    void Add(Part part);
    void ShowParts(float time);
    void ShowPart(Part& part, float from, float time);

    std::vector<Part> _parts;  // by start time, in the order added among equal starts
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    float _shownTime = -1.0f;  // before the start, so a callback at 0 fires on the first frame
    bool _started = false;
};

}  // namespace Engine::Detail
