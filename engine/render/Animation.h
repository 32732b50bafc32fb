#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {

// Plays named clips on its object, one at a time, through the tween library (so the same in headless runs).
class Animation : public Component {
public:
    // Real time instead of game time: UI that animates while the game is paused.
    bool unscaledTime = false;
    // Played when the object wakes, when set.
    std::string playOnAwake;
    // The name of each clip that played to its end.
    Event<const std::string&> onFinished;

    void AddClip(std::shared_ptr<AnimationClip> clip);
    bool HasClip(const std::string& name) const;
    // Stops the clip playing and starts this one; an unknown name is reported and changes nothing.
    bool Play(const std::string& name);
    // Plays the first clip added (the default one); false when there is none.
    bool Play();
    void Stop();
    bool isPlaying() const { return _current.IsActive(); }
    bool IsPlaying(const std::string& name) const { return isPlaying() && _currentName == name; }

protected:
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    Sequence _current;
    std::string _currentName;
};

// An animation driven by triggers: a trigger plays the clip of the same name ("Show"), by name or by its hash.
class Animator final : public Animation {
public:
    static int StringToHash(const std::string& name);
    void SetTrigger(const std::string& name) { Play(name); }
    void SetTrigger(int hash);
};

}  // namespace Engine
