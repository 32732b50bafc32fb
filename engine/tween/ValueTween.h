#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

// The ends are exact: a tween at its end shows its end value, not a rounding of it.
inline float Interpolate(float from, float to, float e) {
    return e == 1.0f ? to : e == 0.0f ? from : from + (to - from) * e;
}
inline Vector3 Interpolate(Vector3 from, Vector3 to, float e) {
    return e == 1.0f ? to : e == 0.0f ? from : Vector3::Lerp(from, to, e);
}
inline Color Interpolate(Color from, Color to, float e) {
    return e == 1.0f ? to : e == 0.0f ? from : Color::Lerp(from, to, e);
}

// Drives one value through its getter and setter from the value it has when the tween starts (after its delay) to
// the end value.
template <typename T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _to(endValue),
          _duration(duration > 0.0f ? duration : 0.0f) {}

    float Duration() const override { return _duration; }

protected:
    void Render(float position, int /*loop*/) override {
        if (!_started) {
            _from = _getter();
            _started = true;
        }
        _setter(Shape(_from, _to, EaseValue(EaseType(), position)));
    }
    virtual T Shape(const T& from, const T& to, float eased) const { return Interpolate(from, to, eased); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _from{};
    T _to;
    float _duration;
    bool _started = false;
};

}  // namespace Engine::Detail
