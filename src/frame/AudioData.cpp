/*
 * Builds the sound and theme tables from JSON, turning each entry's clip names into clips through
 * the loaders the caller passes in.
 */
#include "src/frame/AudioData.h"

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"

namespace Core::Audio {

namespace {

// An entry whose audioClip is missing or not an array gives an empty list and is still added to
// its table. The loader's result is kept even when null, so clip positions match the names in the
// array.
std::vector<std::shared_ptr<Engine::AudioClip>> ReadClips(const nlohmann::ordered_json& entry,
                                                          const AudioData::ClipLoader& loadClip) {
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    if (const auto it = entry.find("audioClip"); it != entry.end() && it->is_array())
        for (const auto& name : *it) clips.push_back(loadClip(name.get<std::string>()));
    return clips;
}

}  // namespace

AudioData AudioData::FromJson(const nlohmann::ordered_json& json, const ClipLoader& loadClip,
                              const ClipLoader& loadMusic) {
    using Engine::AuthoredJson;
    AudioData data;
    AuthoredJson::ForEach(json, "soundClips", [&](const nlohmann::ordered_json& entry) {
        data.soundClips.push_back(
            {static_cast<Audio::Sound>(AuthoredJson::WholeNumber(entry, "sound", 0)), ReadClips(entry, loadClip)});
    });
    AuthoredJson::ForEach(json, "theme", [&](const nlohmann::ordered_json& entry) {
        // Theme entries also keep their number under "sound". An empty loadMusic falls back to
        // loadClip.
        data.theme.push_back({static_cast<Theme>(AuthoredJson::WholeNumber(entry, "sound", 0)),
                              ReadClips(entry, loadMusic ? loadMusic : loadClip)});
    });
    return data;
}

}  // namespace Core::Audio
