#pragma once

namespace Engine {

// In a build with LeakSanitizer: keeps the display's GL driver libraries loaded until the process ends. Mesa frees
// some of what its driver allocates only with the process and unloads the driver at shut-down, so the leak report,
// which runs at exit, would name an unknown module that no suppression can match. Pinned, the report names the
// driver and scripts/lsan-suppressions.txt (its "_dri.so" and "libGLX_mesa.so" lines) covers it. Does nothing in
// other builds. Call after the renderer is made, when the driver is loaded.
void KeepGraphicsDriversForLeakReport();

}  // namespace Engine
