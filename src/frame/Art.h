#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Core {

// The game's generated pictures (units, tiles, particles): centred, 128 pixels to a world unit.
class Art {
public:
    static constexpr float PixelsPerUnit = 128.0f;

    // The picture at a path under the assets folders; null when it is missing, which is logged once per path so a
    // lost file is named without flooding the log on every unit drawn.
    static std::shared_ptr<Engine::Sprite> Load(const std::string& path);
};

}  // namespace Core
