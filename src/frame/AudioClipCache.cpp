/*
 * Finds audio files by name and passes them to a loader; effects and music share one read step and
 * differ in the loader. Effects go through that step on each request, while music clips are also
 * kept in a map.
 */
#include "src/frame/AudioClipCache.h"

#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"

namespace Core::Audio {

std::shared_ptr<Engine::AudioClip> AudioClipCache::Get(const std::string& fileName) {
    return Read(fileName, &Engine::AudioClip::Load);
}

std::shared_ptr<Engine::AudioClip> AudioClipCache::GetMusic(const std::string& fileName) {
    if (const auto found = _music.find(fileName); found != _music.end()) return found->second;
    auto clip = Read(fileName, &Engine::AudioClip::LoadMusic);
    // A null clip is stored too, so a missing track is answered from the map next time.
    _music.emplace(fileName, clip);
    return clip;
}

std::shared_ptr<Engine::AudioClip> AudioClipCache::Read(const std::string& fileName, Loader load) {
    if (_unreadable.contains(fileName)) return nullptr;
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    auto clip = path ? load(path->string()) : nullptr;
    // Failed reads count as well, but each name only once.
    _read.insert(fileName);
    if (!clip) _unreadable.insert(fileName);
    return clip;
}

}  // namespace Core::Audio
