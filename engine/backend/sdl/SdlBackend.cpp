/*
 * Runs the game in an SDL window: SDL events become pointer, resize and quit events, and draw
 * lists become pictures on screen. Each frame polls, presents and then waits; the wait relies on
 * whether Present drew, because only a vsynced present may already have used up the frame's time.
 * Pointer positions are given in the drawable pixels that ScreenSize reports, the same space the
 * frame is drawn in. The change tracker lets Present skip unchanged frames, so whatever spoils the
 * window's contents has to invalidate it.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/DriverPin.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {
// Serves both as the upper limit and as the 9:16 ratio in FittingSize.
constexpr Vector2Int TallestWindow{1080, 1920};
}  // namespace

// Fits by height first: a usable area of 1920x1040 gives height 1040 and width 1040 * 1080 / 1920
// = 585.
Vector2Int SdlBackend::FittingSize(Vector2Int usable) {
    // A 9:16 window as tall as the screen allows, never taller than a phone's 1920 pixels.
    int height = std::min(usable.y, TallestWindow.y);
    int width = height * TallestWindow.x / TallestWindow.y;
    // On a narrow screen the width decides instead: 500x1040 would need 585 across, so the window
    // becomes 500 wide and 500 * 1920 / 1080 = 888 high.
    if (width > usable.x) {
        width = usable.x;
        height = width * TallestWindow.y / TallestWindow.x;
    }
    // The constructor passes a zero size when SDL cannot report the display's bounds; the window
    // is then 540x960.
    if (width <= 0 || height <= 0) return {TallestWindow.x / 2, TallestWindow.y / 2};
    return {width, height};
}

SdlBackend::SdlBackend(std::optional<Vector2Int> windowSize) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is the finger; no synthetic touches from it
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and fingers do not also move the mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    // A size with a zero or negative side counts as no size given.
    if (!windowSize || windowSize->x <= 0 || windowSize->y <= 0) {
        SDL_Rect usable{};
        windowSize =
            FittingSize(SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Vector2Int{usable.w, usable.h} : Vector2Int{});
    }
    const int w = windowSize->x, h = windowSize->y;
    _window = SDL_CreateWindow("Isomerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The destructor does not run when a constructor throws, so the subsystems are shut down here.
    // The message is copied first because later SDL calls may overwrite it.
    if (!_window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("The window could not be made: " + error);
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // If the software renderer fails as well, _drawing stays null: Present then returns false,
    // while the window and its input keep working.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer) {
        SDL_RendererInfo info{};
        // Asking for vsync does not guarantee it, so the flag is read back from the renderer that
        // was made; WaitForNextFrame depends on it.
        _vsync = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        _drawing = std::make_unique<SdlRenderer>(_renderer);
        KeepGraphicsDriversForLeakReport();
        Log::Info(std::string("Drawing with SDL's ") + (info.name ? info.name : "unknown") + " renderer" +
                  (_vsync ? ", vsynced" : "") + (_drawing->Premultiplied() ? "" : ", straight alpha"));
    } else {
        Log::Warning(std::string("No renderer for the window, nothing is drawn: ") + SDL_GetError());
    }
    SdlImages::InstallGraphics();
    AudioDevice::Install(MixerAudioDevice::Open());  // null keeps the silent device
    _lastFrameCounter = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    AudioDevice::Install(nullptr);
    _drawing.reset();  // its textures go before the renderer that made them
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Returns the pointer id for a finger, or -1 for an unknown one unless allocate is set. With
// pointers 1 and 2 down, lifting 1 frees it, and the next new finger gets 1 again while 2 keeps
// its id.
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
    // Sizes are read afresh for each event, so the scale follows a resize. A window 800 points
    // wide with 1600 drawable pixels gives a factor of 2, and a click at 100 lands at 200.
    const Vector2Int size = ScreenSize();
    int windowW = size.x, windowH = size.y;
    if (_window) SDL_GetWindowSize(_window, &windowW, &windowH);
    // Mouse coordinates come in window points; the frame is in drawable pixels (they differ on high-DPI screens).
    const float sx = windowW > 0 ? static_cast<float>(size.x) / windowW : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(size.y) / windowH : 1.0f;
    switch (event.type) {
        case SDL_QUIT:
            out.quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                out.resized = true;
            // The draw list may be unchanged, but what the window showed is lost, so the next
            // Present must draw again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _changes.Invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Textures do not survive a device reset; once dropped, they are uploaded again as the
            // next Draw needs them.
            if (_drawing) _drawing->DropTextures();
            _changes.Invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                // Move and Up are reported only while this is set, so hovering sends nothing and
                // an Up always has its Down.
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
            const auto kind = down                         ? PointerEvent::Kind::Down
                              : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // pixel size directly: 0.5 across 1080 pixels is 540.
            out.pointers.push_back({kind, id, event.tfinger.x * size.x, event.tfinger.y * size.y});
            // Forgotten only after the Up has been queued with its id; from here on the id can go
            // to another finger.
            if (kind == PointerEvent::Kind::Up) _fingers.erase(event.tfinger.fingerId);
            break;
        }
        default:
            break;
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

// Prefers the renderer's output in pixels; without a renderer it falls back to the window's size
// in points.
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

bool SdlBackend::Present(bool mustRedraw) {
    // Cleared before the early returns, so a skipped frame is never taken for one that vsync has
    // paced.
    _drewLastFrame = false;
    const Vector2Int size = ScreenSize();
    if (!_drawing || size.x <= 0 || size.y <= 0) return false;  // minimised
    const DrawList* frame = _changes.Next(size, mustRedraw);
    if (!frame) return false;
    _drawing->Draw(*frame);
    SDL_RenderPresent(_renderer);
    _drewLastFrame = true;
    return true;
}

std::unique_ptr<Texture> SdlBackend::ReadFrame() const {
    const Vector2Int size = ScreenSize();
    if (!_renderer || size.x <= 0 || size.y <= 0) return nullptr;
    // Rows are packed without padding, which is why the pitch below is exactly the width times the
    // pixel size.
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             size.x * static_cast<int>(sizeof(Pixel))) != 0)
        return nullptr;
    auto frame = std::make_unique<Texture>(size.x, size.y, "window");
    std::copy(pixels.begin(), pixels.end(), frame->Data());  // the frame is opaque: straight and premultiplied agree
    return frame;
}

void SdlBackend::WaitForNextFrame(double frameSeconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // In counter ticks: 1/60 s at 10 MHz is 166666, and the vsync test below passes once 124999
    // ticks have gone by since the last frame mark.
    const auto frame = static_cast<std::uint64_t>(frameSeconds * frequency);
    const std::uint64_t start = SDL_GetPerformanceCounter();
    // A vsynced present that already waited most of the frame has paced it.
    if (_vsync && _drewLastFrame && start >= _lastFrameCounter + frame * 3 / 4) {
        _lastFrameCounter = start;
        return;
    }
    const std::uint64_t target = _lastFrameCounter + frame;
    // Sleeping, not spinning: a frame at rest should cost next to nothing.
    for (std::uint64_t now = start; now < target; now = SDL_GetPerformanceCounter()) {
        const auto leftMs = static_cast<std::uint32_t>((target - now) * 1000.0 / frequency);
        // The remainder is cut to whole milliseconds, so the wait can end up to 1 ms early. The
        // mark below is still set to the target, so this does not add up over frames.
        if (leftMs == 0) break;
        SDL_Delay(leftMs);
    }
    // A small delay keeps the schedule: with 10 ms frames, finishing 4 ms late leaves 6 ms for the
    // next. Only a delay of more than a whole frame moves the mark to now.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // After a long stall (a dragged window) start afresh rather than racing to catch up.
    _lastFrameCounter = now > target + frame ? now : target;
}

}  // namespace Engine
