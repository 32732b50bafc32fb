/*
 * Plays clips from a list on the component's own object, holding one running sequence at a time.
 * Play finds a clip by name, stops the current sequence, builds the new one and ties its
 * completion to onFinished. A trigger hash is resolved by hashing clip names until one matches,
 * and then takes the same path.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) _clips.push_back(std::move(clip));
}

bool Animation::HasClip(const std::string& name) const {
    return std::any_of(_clips.begin(), _clips.end(), [&](const auto& c) { return c->Name() == name; });
}

void Animation::Awake() {
    if (!playOnAwake.empty()) Play(playOnAwake);
}

bool Animation::Play(const std::string& name) {
    // When two clips share a name, the one added first is played.
    const auto found = std::find_if(_clips.begin(), _clips.end(), [&](const auto& c) { return c->Name() == name; });
    if (found == _clips.end()) {
        Log::Warning("Animation on '" + gameObject().name() + "' has no clip \"" + name + "\"");
        return false;
    }
    // Must come before Build, which may set the object's starting pose at once while the old
    // tweens could still write to it.
    Stop();
    _currentName = name;
    _current = (*found)->Build(gameObject());
    // The name is captured by value, as the tween can finish long after the caller's string is
    // gone.
    _current.SetUpdate(unscaledTime).SetLink(LivenessToken()).OnComplete([this, name] { onFinished.Raise(name); });
    return true;
}

bool Animation::Play() {
    return !_clips.empty() && Play(_clips.front()->Name());
}

void Animation::Stop() {
    _current.Kill(false);
    _current = Sequence();
}

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: the same number in every run, so a hash kept in a static means the same trigger everywhere.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetTrigger(int hash) {
    for (const auto& clip : Clips())
        if (StringToHash(clip->Name()) == hash) {
            Play(clip->Name());
            return;
        }
    Log::Warning("Animator on '" + gameObject().name() + "' has no trigger " + std::to_string(hash));
}

}  // namespace Engine
