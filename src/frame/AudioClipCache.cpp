#include "src/frame/AudioClipCache.h"

#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"

namespace Core::Audio {

std::shared_ptr<Engine::AudioClip> AudioClipCache::Get(const std::string& fileName) {
    return Find(_clips, fileName, &Engine::AudioClip::Load);
}

std::shared_ptr<Engine::AudioClip> AudioClipCache::GetMusic(const std::string& fileName) {
    return Find(_music, fileName, &Engine::AudioClip::LoadMusic);
}

std::shared_ptr<Engine::AudioClip> AudioClipCache::Find(Clips& clips, const std::string& fileName, Loader load) {
    if (const auto found = clips.find(fileName); found != clips.end()) return found->second;
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    auto clip = path ? load(path->string()) : nullptr;
    clips.emplace(fileName, clip);
    return clip;
}

}  // namespace Core::Audio
