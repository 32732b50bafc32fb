#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, double lengthSeconds, std::unique_ptr<Payload> payload)
    : _name(std::move(name)), _length(lengthSeconds < 0.0 ? 0.0 : lengthSeconds), _payload(std::move(payload)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto info = WavInfo::Read(path);
    if (!info) {
        Log::Error("Cannot read sound " + path + ": not a readable WAV file");
        return nullptr;
    }
    IAudioDevice& device = AudioDevice::Current();
    auto payload = device.Decode(path);
    if (!payload && !device.IsSilent()) Log::Warning("Sound " + path + " could not be decoded; it will play silently");
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), info->LengthSeconds(),
                                       std::move(payload));
}

}  // namespace Engine
