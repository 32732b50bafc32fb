/*
 * Opens SDL_mixer and gives sounds voice ids to control them by. Play sends a streamed clip to the
 * single music stream, a clip with a decoded chunk to a free channel, and a clip without one to a
 * silent device that only keeps time. Stop and IsPlaying look the id up in those three places in
 * turn, which works because the ids all come from one counter, _nextId.
 */
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Owns the chunk and frees it together with the payload; a copy would free it twice, so copying is
// off.
class MixerChunk final : public AudioClip::Payload {
public:
    explicit MixerChunk(Mix_Chunk* chunk) : chunk(chunk) {}
    ~MixerChunk() override { Mix_FreeChunk(chunk); }
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;
    Mix_Chunk* chunk;
};

int MixVolume(float volume) {
    // Clamped before scaling, so the result stays within the mixer's 0 to 128; 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, the game runs muted: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device, the game runs muted: ") + Mix_GetError());
        // No object exists yet whose destructor would undo the audio start, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::MixerAudioDevice() : _channelOwner(Channels, NoVoice) {
    Mix_AllocateChannels(Channels);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Music and channels stop while the mixer is still open; SDL's audio goes last because Open()
    // started it first.
    StopMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClip::Payload> MixerAudioDevice::Decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return nullptr;
    return std::make_unique<MixerChunk>(chunk);
}

VoiceId MixerAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    StopMusic();
    _music = Mix_LoadMUS(clip.StreamPath().c_str());
    if (!_music || Mix_PlayMusic(_music, loop ? -1 : 0) != 0) {
        Log::Warning("Music " + clip.StreamPath() + " cannot be streamed (" + Mix_GetError() + "); it plays silently");
        // Frees a track that loaded but would not start, and clears _musicVoice so the silent
        // voice is not taken for music.
        StopMusic();
        const VoiceId id = _nextId++;
        _silentVoices.emplace(id, _undecoded.Play(clip, volume, loop));
        return id;
    }
    Mix_VolumeMusic(MixVolume(volume));
    _musicVoice = _nextId++;
    return _musicVoice;
}

void MixerAudioDevice::StopMusic() {
    if (_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
    }
    _music = nullptr;
    _musicVoice = NoVoice;
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.IsStreamed()) return PlayMusic(clip, volume, loop);
    // A clip with no payload, or with one of another type, gives null here and goes the silent
    // way.
    const auto* payload = dynamic_cast<const MixerChunk*>(clip.GetPayload());
    const VoiceId id = _nextId++;
    if (!payload) {
        _silentVoices.emplace(id, _undecoded.Play(clip, volume, loop));
        return id;
    }
    const int channel = Mix_PlayChannel(-1, payload->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) return NoVoice;  // every channel busy: the sound is dropped
    // The mixer picks the channel, so the volume can only be set after the start; the channel may
    // still hold its last sound's volume.
    Mix_Volume(channel, MixVolume(volume));
    _channelOwner[static_cast<std::size_t>(channel)] = id;
    return id;
}

// A finished sound keeps its entry until Play reuses the channel. After that its id is not found,
// so a late Stop cannot halt the new sound.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    // Unused channels hold NoVoice too, so searching for it would find one of them.
    if (voice == NoVoice) return -1;
    const auto found = std::find(_channelOwner.begin(), _channelOwner.end(), voice);
    return found == _channelOwner.end() ? -1 : static_cast<int>(found - _channelOwner.begin());
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != NoVoice && voice == _musicVoice) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (voice != NoVoice && voice == _musicVoice) {
        StopMusic();
        return;
    }
    if (const auto silent = _silentVoices.find(voice); silent != _silentVoices.end()) {
        _undecoded.Stop(silent->second);
        _silentVoices.erase(silent);
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelOwner[static_cast<std::size_t>(channel)] = NoVoice;
    }
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice != NoVoice && voice == _musicVoice) return Mix_PlayingMusic() != 0;
    if (const auto silent = _silentVoices.find(voice); silent != _silentVoices.end())
        return _undecoded.IsPlaying(silent->second);
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine
