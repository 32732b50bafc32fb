#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// What the header of a RIFF WAVE file says about its sound; enough to know a clip's length without a device.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    double LengthSeconds() const;
    // Nothing when the file is missing, not a WAVE file, or its header is damaged.
    static std::optional<WavInfo> Read(const std::string& path);
};

}  // namespace Engine
