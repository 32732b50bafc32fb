#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/FontCache.h"
#include "engine/render/Sprite.h"

namespace Engine {

// What drawing needs from the platform: a font source and an image loader. A backend installs them at start-up
// (both the SDL and the headless backend install the SDL_ttf and SDL_image ones, so both lay text out alike).
class Graphics {
public:
    using ImageLoader = std::function<std::shared_ptr<Texture>(const std::string& path)>;

    static void SetFontSource(std::shared_ptr<IFontSource> source);
    static void SetImageLoader(ImageLoader loader);
    // Drops the installed services and every cached picture (test hosts, shutdown).
    static void Reset();

    // Null when no font source is installed: text then takes no room and draws nothing.
    static FontCache* Fonts();
    // The picture at a path, loaded once; null (and an error in the log) when it cannot be read.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = 100.0f);

private:
    struct State {
        std::unique_ptr<FontCache> fonts;
        ImageLoader loader;
        std::map<std::string, std::shared_ptr<Texture>> textures;
    };
    static State& Get();
};

}  // namespace Engine
