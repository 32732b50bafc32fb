#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// One sound playing on the device.
using VoiceId = std::int64_t;
inline constexpr VoiceId NoVoice = -1;

// The sound output. The SDL backend plays through SDL_mixer; without a device a silent one keeps the same answers,
// so a clip "plays" for its length and the game's playlist logic runs the same.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual bool IsSilent() const = 0;
    // The device's form of a clip's samples; null when it keeps none (silent) or cannot decode the file.
    virtual std::unique_ptr<AudioClip::Payload> Decode(const std::string& path) = 0;
    // Starts a clip; volume 0..1 (a muted source plays at 0). NoVoice when nothing could start.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace Engine
