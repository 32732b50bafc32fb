/*
 * Reads just enough of a WAV file to know its format and length. Read checks the RIFF header, then
 * walks the chunks until it meets the samples, which it does not load; LengthSeconds works from
 * the fields it filled in.
 */
#include "engine/audio/WavInfo.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {
std::uint32_t U32(const unsigned char* p) {
    // Lowest byte first: 44 AC 00 00 in hex is 44100. The top byte is widened to unsigned because
    // shifting 128 or more by 24 does not fit an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

double WavInfo::LengthSeconds() const {
    // Bits are rounded up to whole bytes, so 12 bits take 2. Stereo at 16 bits has 4-byte frames:
    // 176403 bytes hold 44100 of them, one second at 44100 Hz.
    const int frameBytes = channels * ((bitsPerSample + 7) / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    // Whole frames only: a torn last frame does not play.
    const std::uint32_t frames = dataBytes / static_cast<std::uint32_t>(frameBytes);
    return static_cast<double>(frames) / sampleRate;
}

std::optional<WavInfo> WavInfo::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = U32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            info.channels = U16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(U32(fmt.data() + 4));
            info.bitsPerSample = U16(fmt.data() + 14);
            haveFormat = true;
            // Skips what follows the 16 bytes read, plus the padding byte of an odd size: 18 skips
            // 2, and 17 also skips 2.
            in.seekg(static_cast<std::streamoff>(size) - 16 + static_cast<std::streamoff>(size & 1u), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format must come before the samples. A rate too large for int turns negative and
            // is refused here too.
            if (!haveFormat || info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample <= 0)
                return std::nullopt;
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + static_cast<std::streamoff>(size & 1u),
                     std::ios::cur);  // chunks are word aligned
        }
    }
    return std::nullopt;
}

}  // namespace Engine
