#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioDevice.h"

namespace Engine {
namespace {
std::unique_ptr<IAudioDevice>& Slot() {
    static std::unique_ptr<IAudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}
}  // namespace

IAudioDevice& AudioDevice::Current() {
    return *Slot();
}

void AudioDevice::Install(std::unique_ptr<IAudioDevice> device) {
    // Samples decoded by the old device go before it closes; the new one decodes afresh.
    AudioClip::ForgetDecoded();
    Slot() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

}  // namespace Engine
