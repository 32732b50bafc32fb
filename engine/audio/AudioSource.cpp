/*
 * Turns a source's volume, mute and clip into voices on the current audio device. The source keeps
 * only voice ids, one for the main clip and a list for the one-shots, and asks the device whether
 * they still sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace Engine {

// Stops without checking, so a device must accept NoVoice and voices that have already ended.
AudioSource::~AudioSource() {
    IAudioDevice& device = AudioDevice::Current();
    device.Stop(_voice);
    for (const OneShot& shot : _oneShots) device.Stop(shot.voice);
}

float AudioSource::Effective(float scale) const {
    // Volume 0.8 with scale 0.5 gives 0.4; with scale 2 it is capped at 1. Muting leaves _volume
    // untouched, so unmuting restores it.
    return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    IAudioDevice& device = AudioDevice::Current();
    device.SetVolume(_voice, Effective());
    for (const OneShot& shot : _oneShots) device.SetVolume(shot.voice, Effective(shot.scale));
}

void AudioSource::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    _mute = value;
    ApplyVolume();
}

void AudioSource::Play() {
    IAudioDevice& device = AudioDevice::Current();
    device.Stop(_voice);
    // Without a clip the old voice has still been stopped, and the source ends up with none.
    _voice = clip ? device.Play(*clip, Effective(), loop) : NoVoice;
}

void AudioSource::Stop() {
    AudioDevice::Current().Stop(_voice);
    _voice = NoVoice;
}

bool AudioSource::isPlaying() const {
    return _voice != NoVoice && AudioDevice::Current().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    IAudioDevice& device = AudioDevice::Current();
    // Finished shots are dropped before each new one, which keeps the list from growing with every
    // sound played.
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
    const VoiceId voice = device.Play(*oneShot, Effective(volumeScale), false);
    if (voice != NoVoice) _oneShots.push_back({voice, volumeScale});
}

int AudioSource::PlayingOneShots() const {
    const IAudioDevice& device = AudioDevice::Current();
    return static_cast<int>(
        std::count_if(_oneShots.begin(), _oneShots.end(), [&](const OneShot& s) { return device.IsPlaying(s.voice); }));
}

void AudioSource::OnDisable() {
    IAudioDevice& device = AudioDevice::Current();
    device.Stop(_voice);
    _voice = NoVoice;
    for (const OneShot& shot : _oneShots) device.Stop(shot.voice);
    // Forgetting the ids means nothing resumes when the source is enabled again.
    _oneShots.clear();
}

}  // namespace Engine
