#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/FontCache.h"
#include "engine/render/Sprite.h"

namespace Engine {

// What drawing needs from the platform: a font source, an image loader, a way to draw the current frame into a
// picture and a PNG writer. A backend installs them at start-up (both the SDL and the headless backend install the
// SDL ones, so both lay text out and draw alike).
class Graphics {
public:
    using ImageLoader = std::function<std::shared_ptr<Texture>(const std::string& path)>;
    using FrameCapture = std::function<std::unique_ptr<Texture>(Vector2Int size)>;
    using PngWriter = std::function<bool(const Texture& picture, const std::string& path)>;

    static void SetFontSource(std::shared_ptr<IFontSource> source);
    static void SetImageLoader(ImageLoader loader);
    static void SetPictureOutput(FrameCapture capture, PngWriter writer);
    // Drops the installed services and every cached picture (test hosts, shutdown).
    static void Reset();

    // Null when no font source is installed: text then takes no room and draws nothing.
    static FontCache* Fonts();
    // The picture at a path, loaded once; null (and an error in the log) when it cannot be read.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = 100.0f);
    // The current frame drawn at a size, premultiplied; null (and an error in the log) when it cannot be drawn.
    static std::unique_ptr<Texture> CaptureFrame(Vector2Int size);
    // False (and an error in the log) when the picture cannot be written.
    static bool SavePng(const Texture& picture, const std::string& path);

private:
    struct State {
        std::unique_ptr<FontCache> fonts;
        ImageLoader loader;
        FrameCapture capture;
        PngWriter writer;
        std::map<std::string, std::shared_ptr<Texture>> textures;
    };
    static State& Get();
};

}  // namespace Engine
