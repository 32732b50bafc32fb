#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "src/frame/Sound.h"
#include "src/frame/Theme.h"

namespace Core::Audio {

// The variants of one effect.
struct SoundClip {
    Audio::Sound sound{};
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClip;
};

// The playlist of one music theme, in playing order.
struct ThemeClip {
    Theme sound{};
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClip;
};

// The audio asset: every effect and both themes.
struct AudioData {
    using ClipLoader = std::function<std::shared_ptr<Engine::AudioClip>(const std::string& fileName)>;

    std::vector<SoundClip> soundClips;
    std::vector<ThemeClip> theme;

    // Reads the asset; each effect's file name goes through loadClip, each track's through loadMusic (loadClip too
    // when there is none). A clip that does not load stays as an empty entry, so its place in a playlist is kept and
    // playing it is silent.
    static AudioData FromJson(const nlohmann::ordered_json& json, const ClipLoader& loadClip,
                              const ClipLoader& loadMusic = {});
};

}  // namespace Core::Audio
