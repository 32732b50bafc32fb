#pragma once

#include <cmath>

#include "engine/tween/ValueTween.h"

namespace Engine::Detail {

// A position that travels to its end in `jumps` arcs, each rising `power` above the straight path.
class JumpTween final : public ValueTween<Vector3> {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float power,
              int jumps, float duration)
        : ValueTween(std::move(getter), std::move(setter), endValue, duration),
          _power(power),
          _jumps(jumps < 1 ? 1 : jumps) {}

protected:
    Vector3 Shape(const Vector3& from, const Vector3& to, float eased) const override {
        Vector3 position = Interpolate(from, to, eased);
        if (eased > 0.0f && eased < 1.0f) {
            const float arcs = eased * static_cast<float>(_jumps);
            const float inArc = arcs - std::floor(arcs);
            position.y += _power * 4.0f * inArc * (1.0f - inArc);
        }
        return position;
    }

private:
    float _power;
    int _jumps;
};

}  // namespace Engine::Detail
