#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {
class AudioClip;
}

namespace Core::Audio {

// Every sound and music file read once per run of the game and shared by the scenes that play it. The engine already
// keeps the decoded effects and the found paths; this front adds what it does not: a file that could not be read is
// not tried again (so the log names it once), and a music track, which the engine streams and keeps nothing of, is
// read for its length once.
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
    // How many files have been read.
    std::size_t Count() const { return _read.size(); }

private:
    using Loader = std::shared_ptr<Engine::AudioClip> (*)(const std::string& path);
    std::shared_ptr<Engine::AudioClip> Read(const std::string& fileName, Loader load);

    std::set<std::string, std::less<>> _read;
    std::set<std::string, std::less<>> _unreadable;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> _music;
};

}  // namespace Core::Audio
