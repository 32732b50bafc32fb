#pragma once

#include <memory>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// The device the sources play on. Starts silent; the SDL backend installs the mixer when it opens.
class AudioDevice {
public:
    static IAudioDevice& Current();
    // Null puts the silent device back. Decoded effects are forgotten first (see AudioClip::ForgetDecoded).
    static void Install(std::unique_ptr<IAudioDevice> device);
};

}  // namespace Engine
