/*
 * Makes clips whose builders set a starting pose and return a tween sequence towards the end
 * value. Nothing touches an object until Build runs the stored function, so one clip can serve
 * many objects. The tween callbacks keep references into the target, which must therefore outlive
 * the sequence. Fade reads through AlphaOf and writes through SetAlpha, and both prefer a canvas
 * group on the object itself.
 */
#include "engine/render/AnimationClip.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

std::shared_ptr<AnimationClip> AnimationClip::Pop(std::string name, float seconds, Vector3 size) {
    return std::make_shared<AnimationClip>(std::move(name), [seconds, size](GameObject& target) {
        Transform& t = target.transform();
        t.SetLocalScale({0.0f, 0.0f, size.z});
        auto get = [&t] { return t.localScale(); };
        auto set = [&t](Vector3 v) { t.SetLocalScale(v); };
        auto& tweens = TweenManager::Instance();
        Sequence sequence = tweens.CreateSequence();
        // With the default 0.25 s and unit size, the scale reaches 1.12 after 0.15 s and settles
        // on 1 during the last 0.1 s.
        sequence.Append(tweens.To(get, set, size * 1.12f, seconds * 0.6f).SetEase(Ease::OutQuad));
        sequence.Append(tweens.To(get, set, size, seconds * 0.4f).SetEase(Ease::InOutQuad));
        return sequence;
    });
}

std::shared_ptr<AnimationClip> AnimationClip::Fade(std::string name, float from, float to, float seconds) {
    return std::make_shared<AnimationClip>(std::move(name), [from, to, seconds](GameObject& target) {
        SetAlpha(target, from);
        auto& tweens = TweenManager::Instance();
        Sequence sequence = tweens.CreateSequence();
        sequence.Append(
            tweens.To([&target] { return AlphaOf(target); }, [&target](float a) { SetAlpha(target, a); }, to, seconds)
                .SetEase(Ease::Linear));
        return sequence;
    });
}

float AnimationClip::AlphaOf(GameObject& target) {
    if (const auto* group = target.GetComponent<CanvasGroup>()) return group->alpha;
    // One sprite stands for the whole subtree here, while SetAlpha writes to all of them, so
    // children with differing alphas become equal once a fade starts.
    if (const auto* sr = target.GetComponentInChildren<SpriteRenderer>(true)) return sr->color.a;
    if (const auto* graphic = target.GetComponentInChildren<Graphic>(true)) return graphic->color.a;
    // With nothing to fade, the object reads as opaque.
    return 1.0f;
}

void AnimationClip::SetAlpha(GameObject& target, float alpha) {
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    for (SpriteRenderer* sr : target.GetComponentsInChildren<SpriteRenderer>(true)) sr->color.a = alpha;
    for (Graphic* graphic : target.GetComponentsInChildren<Graphic>(true)) graphic->color.a = alpha;
}

}  // namespace Engine
