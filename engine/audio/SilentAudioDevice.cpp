#include "engine/audio/SilentAudioDevice.h"

#include "engine/core/Time.h"

namespace Engine {

VoiceId SilentAudioDevice::Play(const AudioClip& clip, float, bool loop) {
    const double now = Time::realtimeSinceStartup();
    // Finished voices are forgotten as new ones start, so the table stays as small as what is audible.
    std::erase_if(_voices, [now](const auto& entry) { return !entry.second.loop && entry.second.endTime <= now; });
    const VoiceId id = _nextId++;
    _voices.emplace(id, Voice{now + clip.Length(), loop});
    return id;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return false;
    return found->second.loop || Time::realtimeSinceStartup() < found->second.endTime;
}

}  // namespace Engine
