#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {
class AudioClip;
}

namespace Core::Audio {

// Every sound and music file read once per run of the game and shared by the scenes that play it; the clips go
// with the project container, before the sound device closes.
class AudioClipCache {
public:
    AudioClipCache() = default;
    AudioClipCache(const AudioClipCache&) = delete;
    AudioClipCache& operator=(const AudioClipCache&) = delete;

    // The clip of an asset path ("sounds/MenuClick.wav"), read on its first request; null when the file is not
    // there or cannot be read, which is also remembered so the log names it once.
    std::shared_ptr<Engine::AudioClip> Get(const std::string& fileName);
    std::size_t Count() const { return _clips.size(); }

private:
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> _clips;
};

}  // namespace Core::Audio
