/*
 * Stands in for a window: callers queue input, and PollEvents hands the queue over and leaves it
 * empty, so an event is reported once. Present counts the call, then draws only if drawing is on
 * and the change tracker yields a frame. LastFrame reads from that same renderer, so it needs a
 * Present that drew.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <thread>
#include <utility>

#include "engine/backend/sdl/SurfaceRenderer.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(Vector2Int size) : _size(size) {}

HeadlessBackend::~HeadlessBackend() = default;

PlatformEvents HeadlessBackend::PollEvents() {
    return std::exchange(_queued, {});
}

void HeadlessBackend::SetScreenSize(Vector2Int size) {
    if (size == _size) return;
    _size = size;
    _queued.resized = true;
}

void HeadlessBackend::SetDrawing(bool drawing) {
    if (drawing == static_cast<bool>(_drawing)) return;
    _drawing = drawing ? std::make_unique<SurfaceRenderer>(_size) : nullptr;
    // The new renderer has drawn nothing yet, so a frame that matches the last one must still
    // count as changed.
    _changes.Invalidate();
}

bool HeadlessBackend::Present(bool mustRedraw) {
    ++_presented;
    if (!_drawing) return false;
    const DrawList* frame = _changes.Next(_size, mustRedraw);
    if (!frame) return false;
    _drawing->Draw(*frame);
    ++_drawn;
    return true;
}

std::unique_ptr<Texture> HeadlessBackend::LastFrame() const {
    return _drawing && _drawn > 0 ? _drawing->Read() : nullptr;
}

std::size_t HeadlessBackend::TextureCount() const {
    return _drawing ? _drawing->TextureCount() : 0;
}

void HeadlessBackend::WaitForNextFrame(double frameSeconds) {
    if (!_paced) return;
    const auto now = std::chrono::steady_clock::now();
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameSeconds));
    // After a long stall start counting again rather than running frames back to back to catch up.
    if (_nextFrame < now - frame) _nextFrame = now;
    // Counted from the previous deadline, not from now, so one late wake-up shortens the next wait
    // instead of shifting the later frames.
    _nextFrame += frame;
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace Engine
