#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/platform/IBackend.h"
#include "engine/render/RedrawTracker.h"
#include "engine/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlRenderer;

// The real window: a resizable "Isomerge" window where the left mouse button is pointer 0 and each finger its own
// pointer. Frames are drawn with SDL's default renderer for the window (accelerated and vsynced where there is one),
// and only when they changed.
class SdlBackend final : public IBackend {
public:
    // Without a size the window takes the largest upright phone shape the screen holds, up to 1080x1920.
    // Throws std::runtime_error when SDL's video cannot start or the window cannot be made.
    explicit SdlBackend(std::optional<Vector2Int> windowSize = std::nullopt);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    PlatformEvents PollEvents() override;
    Vector2Int ScreenSize() const override;
    void SetScreenSize(Vector2Int size) override;
    bool Present(bool mustRedraw) override;
    void WaitForNextFrame(double frameSeconds) override;
    bool IsHeadless() const override { return false; }

    // What the window's renderer holds now; null when it cannot be read.
    std::unique_ptr<Texture> ReadFrame() const;
    // The window size a screen of this size gets when none is asked for.
    static Vector2Int FittingSize(Vector2Int usableScreen);
    // Translates one SDL event; public so tests can feed events without a real mouse.
    void Translate(const SDL_Event& event, PlatformEvents& out);

private:
    std::int64_t FingerPointer(std::int64_t fingerId, bool allocate);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawing;
    RedrawTracker _changes;
    bool _vsync = false;
    bool _drewLastFrame = false;
    bool _leftDown = false;
    std::unordered_map<std::int64_t, std::int64_t> _fingers;  // SDL finger id -> our pointer id
    std::uint64_t _lastFrameCounter = 0;
    int _appliedSleepTimeout = 0;  // the screen-sleep setting last handed to SDL
};

}  // namespace Engine
