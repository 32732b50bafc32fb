#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/IBackend.h"
#include "engine/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

// The real window: a resizable "Isomerge" window where the left mouse button is pointer 0 and each finger its own
// pointer. Frames are drawn by the same software renderer as headless screenshots and shown through SDL_Renderer.
class SdlBackend final : public IBackend {
public:
    // Throws std::runtime_error when SDL's video cannot start or the window cannot be made.
    explicit SdlBackend(Vector2Int windowSize = {720, 1280});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    PlatformEvents PollEvents() override;
    Vector2Int ScreenSize() const override;
    void SetScreenSize(Vector2Int size) override;
    void Present() override;
    void WaitForNextFrame(double frameSeconds) override;
    bool IsHeadless() const override { return false; }

    // The last drawn frame (what Present showed).
    const Texture& Frame() const { return *_frame; }
    // Translates one SDL event; public so tests can feed events without a real mouse.
    void Translate(const SDL_Event& event, PlatformEvents& out);

private:
    std::int64_t FingerPointer(std::int64_t fingerId, bool allocate);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _streaming = nullptr;
    Vector2Int _streamingSize{};
    std::unique_ptr<Texture> _frame;
    bool _leftDown = false;
    std::unordered_map<std::int64_t, std::int64_t> _fingers;  // SDL finger id -> our pointer id
    std::uint64_t _lastFrameCounter = 0;
    int _appliedSleepTimeout = 0;  // the screen-sleep setting last handed to SDL
};

}  // namespace Engine
