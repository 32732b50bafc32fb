#pragma once

#include <unordered_map>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// No sound at all: a voice counts as playing until its clip's length has passed on the frame clock (real time, so
// a paused game does not stretch a track), or for good when it loops.
class SilentAudioDevice final : public IAudioDevice {
public:
    bool IsSilent() const override { return true; }
    std::unique_ptr<AudioClip::Payload> Decode(const std::string&) override { return nullptr; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Voice {
        double endTime;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextId = 1;
};

}  // namespace Engine
