#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace Engine {

// Sound through SDL_mixer. Open() fails (with a warning) when no audio device opens; the game then stays silent.
// Effects play from their decoded samples on channels; music plays on SDL_mixer's one music stream, read from its
// file as it plays, so starting a track stops the one before.
class MixerAudioDevice final : public IAudioDevice {
public:
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    bool IsSilent() const override { return false; }
    std::unique_ptr<AudioClip::Payload> Decode(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    static constexpr int Channels = 32;
    MixerAudioDevice();
    int ChannelOf(VoiceId voice) const;
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop);
    void StopMusic();

    std::vector<VoiceId> _channelOwner;  // the voice each channel plays, so a reused channel is not mistaken
    VoiceId _nextId = 1;
    SilentAudioDevice _undecoded;  // clips the mixer could not decode still keep time
    std::unordered_map<VoiceId, VoiceId> _silentVoices;
    _Mix_Music* _music = nullptr;
    VoiceId _musicVoice = NoVoice;
};

}  // namespace Engine
