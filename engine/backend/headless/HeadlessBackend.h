#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/platform/IBackend.h"
#include "engine/render/RedrawTracker.h"

namespace Engine {

class SurfaceRenderer;
class Texture;

// No window and no sound; the same frame otherwise. Its screen defaults to 1080x1920, a phone held upright, the
// shape the game is laid out for. Tests queue pointer events and a quit here; it does not wait between frames unless
// pacing is switched on (the program running headless without a frame count). It draws nothing unless drawing is
// switched on: then every changed frame goes through SDL's software renderer, as the window would draw it.
class HeadlessBackend final : public IBackend {
public:
    static constexpr Vector2Int DefaultSize{1080, 1920};

    explicit HeadlessBackend(Vector2Int size = DefaultSize);
    ~HeadlessBackend() override;

    const char* Name() const override { return "headless"; }
    PlatformEvents PollEvents() override;
    Vector2Int ScreenSize() const override { return _size; }
    void SetScreenSize(Vector2Int size) override;
    bool Present(bool mustRedraw) override;
    void WaitForNextFrame(double frameSeconds) override;
    bool IsHeadless() const override { return true; }

    void Push(const PointerEvent& event) { _queued.pointers.push_back(event); }
    void RequestQuit() { _queued.quitRequested = true; }
    void SetPaced(bool paced) { _paced = paced; }
    void SetDrawing(bool drawing);
    long PresentedFrames() const { return _presented; }
    // Frames actually drawn since drawing was switched on.
    long DrawnFrames() const { return _drawn; }
    // Pictures the drawing keeps as textures; 0 when drawing is off.
    std::size_t TextureCount() const;
    // The frame drawn last; null when drawing is off or nothing was drawn yet.
    std::unique_ptr<Texture> LastFrame() const;

private:
    Vector2Int _size;
    PlatformEvents _queued;
    long _presented = 0;
    long _drawn = 0;
    bool _paced = false;
    std::chrono::steady_clock::time_point _nextFrame{};
    std::unique_ptr<SurfaceRenderer> _drawing;
    RedrawTracker _changes;
};

}  // namespace Engine
