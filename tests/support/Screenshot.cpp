/*
 * Draws what the frame renderer collects for a given size and reads it back as a texture for tests
 * to compare. Points come in with y up; PixelAt turns them into texture rows, and CountNear goes
 * through it for each pixel of its box.
 */
#include "Screenshot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/BuildConfig.h"
#include "engine/render/FrameRenderer.h"

namespace TestSupport {

std::unique_ptr<Engine::Texture> Screenshot::Capture(Engine::Vector2Int size) {
    Engine::SurfaceRenderer renderer(size);
    renderer.Draw(Engine::FrameRenderer::Collect(size));
    if (auto frame = renderer.Read()) return frame;
    // When nothing can be read back, the caller still gets a texture of the requested size instead
    // of null.
    return std::make_unique<Engine::Texture>(size.x, size.y, "screenshot");
}

std::unique_ptr<Engine::Texture> Screenshot::CaptureToFile(Engine::Vector2Int size, const std::string& path) {
    auto frame = Capture(size);
    Engine::SdlImages::SavePng(*frame, path);
    return frame;
}

Engine::Color Screenshot::PixelAt(const Engine::Texture& frame, Engine::Vector2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, frame.Width() - 1);
    // In a frame 960 high, y = 0 reads row 959 and y = 959 reads row 0; y = 960 would give -1 and
    // is clamped to 0.
    const int y = std::clamp(frame.Height() - 1 - static_cast<int>(p.y), 0, frame.Height() - 1);
    return frame.GetStraight(x, y);
}

// Each channel must be within the tolerance by itself; 0.06 is about 15 steps of 255.
bool Screenshot::Near(Engine::Color a, Engine::Color b, float t) {
    return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t &&
           std::fabs(a.a - b.a) <= t;
}

int Screenshot::CountNear(const Engine::Texture& frame, Engine::Vector2 min, Engine::Vector2 max, Engine::Color color,
                          float tolerance) {
    int count = 0;
    // The upper bounds are left out: x from 10 to 20 covers ten columns. Keep the box inside the
    // frame, as points beyond it read the edge pixels again.
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
        for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
            if (Near(PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}), color, tolerance)) ++count;
    return count;
}

std::string Screenshot::OutputPath(const std::string& fileName) {
    const std::filesystem::path dir = std::filesystem::path(Engine::BuildConfig::BinaryDir) / "test-output";
    std::filesystem::create_directories(dir);
    return (dir / fileName).string();
}

}  // namespace TestSupport
