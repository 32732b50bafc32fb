/*
 * Finds a picture among the resources and loads it as a sprite, or returns null when there is no
 * such file.
 */
#include "src/frame/Art.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Graphics.h"

namespace Core {

std::shared_ptr<Engine::Sprite> Art::Load(const std::string& path) {
    const auto file = Engine::Resources::Find(path);
    if (!file) {
        static std::set<std::string> reported;
        // The insert succeeds just once per path, so later requests for it return null without
        // logging.
        if (reported.insert(path).second) Engine::Log::Error("Picture not found: " + path);
        return nullptr;
    }
    return Engine::Graphics::LoadSprite(file->string(), {0.5f, 0.5f}, PixelsPerUnit);
}

}  // namespace Core
