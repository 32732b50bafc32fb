#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace TestSupport {

// Frames drawn by SDL's software renderer, as headless runs draw them, for checking pixels and for looking at.
class Screenshot {
public:
    static std::unique_ptr<Engine::Texture> Capture(Engine::Vector2Int size);
    // Captures and writes a PNG; returns the frame for pixel checks.
    static std::unique_ptr<Engine::Texture> CaptureToFile(Engine::Vector2Int size, const std::string& path);
    // A pixel at a screen point (origin bottom left, as touches), alpha divided out.
    static Engine::Color PixelAt(const Engine::Texture& frame, Engine::Vector2 screenPoint);
    static bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.06f);
    // Pixels in a box (screen pixels, origin bottom left) that are near a colour.
    static int CountNear(const Engine::Texture& frame, Engine::Vector2 min, Engine::Vector2 max, Engine::Color color,
                         float tolerance = 0.06f);
    // A folder under the build tree for pictures tests leave behind to be looked at.
    static std::string OutputPath(const std::string& fileName);
};

}  // namespace TestSupport
