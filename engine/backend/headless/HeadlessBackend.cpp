#include "engine/backend/headless/HeadlessBackend.h"

#include <thread>
#include <utility>

namespace Engine {

PlatformEvents HeadlessBackend::PollEvents() { return std::exchange(_queued, {}); }

void HeadlessBackend::SetScreenSize(Vector2Int size) {
    if (size == _size) return;
    _size = size;
    _queued.resized = true;
}

void HeadlessBackend::WaitForNextFrame(double frameSeconds) {
    if (!_paced) return;
    const auto now = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(frameSeconds));
    // After a long stall start counting again rather than running frames back to back to catch up.
    if (_nextFrame < now - frame) _nextFrame = now;
    _nextFrame += frame;
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace Engine
