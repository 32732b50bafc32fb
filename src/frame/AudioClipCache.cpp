#include "src/frame/AudioClipCache.h"

#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"

namespace Core::Audio {

std::shared_ptr<Engine::AudioClip> AudioClipCache::Get(const std::string& fileName) {
    if (const auto found = _clips.find(fileName); found != _clips.end()) return found->second;
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    auto clip = path ? Engine::AudioClip::Load(path->string()) : nullptr;
    _clips.emplace(fileName, clip);
    return clip;
}

}  // namespace Core::Audio
