#pragma once

#include <chrono>
#include <vector>

#include "engine/backend/IBackend.h"

namespace Engine {

// No window and no sound; the same frame otherwise. Its screen defaults to 1080x1920, a phone held upright, the
// shape the game is laid out for. Tests queue pointer events and a quit here; it does not wait between frames unless
// pacing is switched on (the program running headless without a frame count).
class HeadlessBackend final : public IBackend {
public:
    static constexpr Vector2Int DefaultSize{1080, 1920};

    explicit HeadlessBackend(Vector2Int size = DefaultSize) : _size(size) {}

    const char* Name() const override { return "headless"; }
    PlatformEvents PollEvents() override;
    Vector2Int ScreenSize() const override { return _size; }
    void SetScreenSize(Vector2Int size) override;
    void Present() override { ++_presented; }
    void WaitForNextFrame(double frameSeconds) override;
    bool IsHeadless() const override { return true; }

    void Push(const PointerEvent& event) { _queued.pointers.push_back(event); }
    void RequestQuit() { _queued.quitRequested = true; }
    void SetPaced(bool paced) { _paced = paced; }
    long PresentedFrames() const { return _presented; }

private:
    Vector2Int _size;
    PlatformEvents _queued;
    long _presented = 0;
    bool _paced = false;
    std::chrono::steady_clock::time_point _nextFrame{};
};

}  // namespace Engine
