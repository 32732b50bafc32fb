#include "engine/platform/DisplayLoss.h"

#include <dlfcn.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::function<void()>& LastStep() {
    static std::function<void()> step;
    return step;
}

// Xlib's handler type, without its headers: the display pointer is never used.
using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

int OnIoError(void*) {
    DisplayLoss::Lost();
}

}  // namespace

bool DisplayLoss::Watch(std::function<void()> lastStep) {
    // Only an Xlib that the window already loaded: the watch never loads X itself.
    LastStep() = std::move(lastStep);
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return false;
    const auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler"));
    if (set) set(&OnIoError);
    ::dlclose(xlib);
    return set != nullptr;
}

void DisplayLoss::Lost() {
    static bool ending = false;
    if (!ending) {
        ending = true;
        Log::Error("The display went away (the window lost its connection to the X server): saving and quitting");
        if (auto step = std::exchange(LastStep(), {})) {
            try {
                step();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
    // No static destruction: it would reach for the display that is gone.
    std::_Exit(1);
}

}  // namespace Engine
