#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays clips on the current audio device: one main clip (Play, Stop, isPlaying) and any number of overlapping
// one-shots. Volume and mute apply to both; a muted source keeps playing silently.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    ~AudioSource() override;

    float volume() const { return _volume; }
    void SetVolume(float value);
    bool mute() const { return _mute; }
    void SetMute(bool value);

    // Starts the main clip from its beginning (stopping the one before).
    void Play();
    void Stop();
    // Whether the main clip is still sounding (one-shots do not count).
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // One-shots still sounding.
    int PlayingOneShots() const;

protected:
    void OnDisable() override;

private:
    float Effective(float scale = 1.0f) const;
    void ApplyVolume();

    float _volume = 1.0f;
    bool _mute = false;
    VoiceId _voice = NoVoice;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
};

}  // namespace Engine
