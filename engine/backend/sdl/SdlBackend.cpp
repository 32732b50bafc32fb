#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"

namespace Engine {

SdlBackend::SdlBackend(Vector2Int windowSize) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is the finger; no synthetic touches from it
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and fingers do not also move the mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    const int w = windowSize.x > 0 ? windowSize.x : 720;
    const int h = windowSize.y > 0 ? windowSize.y : 1280;
    _window = SDL_CreateWindow("Isomerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("The window could not be made: " + error);
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) Log::Warning(std::string("No renderer for the window, frames are drawn off screen: ") + SDL_GetError());
    _frame = std::make_unique<Texture>(w, h, "frame");
    SdlImages::InstallGraphics();
    AudioDevice::Install(MixerAudioDevice::Open());  // null keeps the silent device
    _lastFrameCounter = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    AudioDevice::Install(nullptr);
    if (_streaming) SDL_DestroyTexture(_streaming);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::int64_t SdlBackend::FingerPointer(std::int64_t fingerId, bool allocate) {
    if (const auto found = _fingers.find(fingerId); found != _fingers.end()) return found->second;
    if (!allocate) return -1;
    // Small ids from 1 up, reused when free: pointer 0 belongs to the mouse.
    auto taken = [this](std::int64_t candidate) {
        for (const auto& entry : _fingers)
            if (entry.second == candidate) return true;
        return false;
    };
    std::int64_t id = 1;
    while (taken(id)) ++id;
    _fingers.emplace(fingerId, id);
    return id;
}

void SdlBackend::Translate(const SDL_Event& event, PlatformEvents& out) {
    const Vector2Int size = ScreenSize();
    int windowW = size.x, windowH = size.y;
    if (_window) SDL_GetWindowSize(_window, &windowW, &windowH);
    // Mouse coordinates come in window points; the frame is in drawable pixels (they differ on high-DPI screens).
    const float sx = windowW > 0 ? static_cast<float>(size.x) / windowW : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(size.y) / windowH : 1.0f;
    switch (event.type) {
        case SDL_QUIT: out.quitRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                out.resized = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _leftDown = true;
                out.pointers.push_back({PointerEvent::Kind::Down, 0, event.button.x * sx, event.button.y * sy});
            }
            break;
        case SDL_MOUSEMOTION:
            if (_leftDown && event.motion.which != SDL_TOUCH_MOUSEID)
                out.pointers.push_back({PointerEvent::Kind::Move, 0, event.motion.x * sx, event.motion.y * sy});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _leftDown && event.button.which != SDL_TOUCH_MOUSEID) {
                _leftDown = false;
                out.pointers.push_back({PointerEvent::Kind::Up, 0, event.button.x * sx, event.button.y * sy});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const std::int64_t id = FingerPointer(event.tfinger.fingerId, down);
            if (id < 0) break;  // motion of a finger whose press we never saw
            const auto kind = down ? PointerEvent::Kind::Down
                                   : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up : PointerEvent::Kind::Move;
            out.pointers.push_back({kind, id, event.tfinger.x * size.x, event.tfinger.y * size.y});
            if (kind == PointerEvent::Kind::Up) _fingers.erase(event.tfinger.fingerId);
            break;
        }
        default: break;
    }
}

PlatformEvents SdlBackend::PollEvents() {
    // The game asks for a screen that never sleeps; the desktop's screen saver follows that setting.
    if (const int timeout = Screen::sleepTimeout(); timeout != _appliedSleepTimeout) {
        _appliedSleepTimeout = timeout;
        if (timeout == Screen::NeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    PlatformEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, events);
    return events;
}

Vector2Int SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    if (_renderer && SDL_GetRendererOutputSize(_renderer, &w, &h) == 0 && w > 0 && h > 0) return {w, h};
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void SdlBackend::SetScreenSize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) return;
    SDL_SetWindowSize(_window, size.x, size.y);
}

void SdlBackend::Present() {
    const Vector2Int size = ScreenSize();
    if (size.x <= 0 || size.y <= 0) return;  // minimised
    if (_frame->Width() != size.x || _frame->Height() != size.y) _frame = std::make_unique<Texture>(size.x, size.y, "frame");
    FrameRenderer::Draw(*_frame);
    if (!_renderer) return;
    if (!_streaming || _streamingSize != size) {
        if (_streaming) SDL_DestroyTexture(_streaming);
        _streaming = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
        _streamingSize = size;
        if (!_streaming) return;
    }
    // The frame is opaque, so its premultiplied pixels are the plain colours the window shows.
    SDL_UpdateTexture(_streaming, nullptr, _frame->Data(), size.x * static_cast<int>(sizeof(Pixel)));
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _streaming, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

void SdlBackend::WaitForNextFrame(double frameSeconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto target = _lastFrameCounter + static_cast<std::uint64_t>(frameSeconds * frequency);
    for (std::uint64_t now = SDL_GetPerformanceCounter(); now < target; now = SDL_GetPerformanceCounter()) {
        const double leftMs = (target - now) * 1000.0 / frequency;
        if (leftMs > 2.0) SDL_Delay(static_cast<std::uint32_t>(leftMs - 1.0));  // sleep most of it, spin the last bit
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // After a long stall (a dragged window) start afresh rather than racing to catch up.
    _lastFrameCounter = now > target + static_cast<std::uint64_t>(frameSeconds * frequency) ? now : target;
}

}  // namespace Engine
