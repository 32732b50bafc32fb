#include "engine/backend/sdl/DriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace Engine {

#if defined(__SANITIZE_ADDRESS__)
namespace {

// The libraries the suppression file names as the display's: the GL dispatch of Mesa and its drivers.
bool IsGraphicsDriver(std::string_view path) {
    return path.find("_dri.so") != std::string_view::npos || path.find("libGLX_mesa.so") != std::string_view::npos;
}

int Pin(dl_phdr_info* info, std::size_t, void*) {
    if (!info->dlpi_name || !IsGraphicsDriver(info->dlpi_name)) return 0;
    // Already loaded (NOLOAD); NODELETE stays with the library after this extra handle is closed.
    if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    return 0;
}

}  // namespace

void KeepGraphicsDriversForLeakReport() {
    dl_iterate_phdr(Pin, nullptr);
}
#else
void KeepGraphicsDriversForLeakReport() {}
#endif

}  // namespace Engine
