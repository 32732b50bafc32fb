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
    // A music track, streamed from its file while it plays, so holding it costs nothing but its name.
    std::shared_ptr<Engine::AudioClip> GetMusic(const std::string& fileName);
    std::size_t Count() const { return _clips.size() + _music.size(); }

private:
    using Clips = std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>>;
    using Loader = std::shared_ptr<Engine::AudioClip> (*)(const std::string& path);
    static std::shared_ptr<Engine::AudioClip> Find(Clips& clips, const std::string& fileName, Loader load);

    Clips _clips;
    Clips _music;
};

}  // namespace Core::Audio
