#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

namespace Engine {

class GameObject;

// A named motion of an object ("Show", "FadeIn", "FadeOut"), played as a tween sequence on the object it is given.
// Clips are shared by every object made from one template, hence shared_ptr.
class AnimationClip {
public:
    using Builder = std::function<Sequence(GameObject& target)>;

    AnimationClip(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    Sequence Build(GameObject& target) const { return _build(target); }

    // Grows from nothing past `size` and settles on it (a unit appearing); played again midway it starts over.
    static std::shared_ptr<AnimationClip> Pop(std::string name, float seconds = 0.25f, Vector3 size = Vector3::One());
    // Fades the object's alpha (its canvas group, else every sprite and UI graphic below it) to a value.
    static std::shared_ptr<AnimationClip> Fade(std::string name, float from, float to, float seconds = 0.25f);

    // The alpha a fade works on, and setting it.
    static float AlphaOf(GameObject& target);
    static void SetAlpha(GameObject& target, float alpha);

private:
    std::string _name;
    Builder _build;
};

}  // namespace Engine
