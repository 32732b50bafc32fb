/*
 * Writes a 16-bit PCM WAV by hand, its samples all zero. The chunk sizes are worked out before
 * anything is written, so no field is patched later, and Put16 and Put32 write the low byte first
 * whatever the machine's own order.
 */
#include "WavFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace TestSupport {
namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

}  // namespace

std::string WriteWav(const std::string& name, double seconds, int rate, int channels, bool extraChunk) {
    auto path = (std::filesystem::temp_directory_path() / name).string();
    // Cut to whole frames before multiplying, so the data cannot end inside one: 0.5 s at 8000 Hz
    // in stereo is 4000 * 2 * 2 = 16000 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * channels * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts all that follows this field; with the extra chunk and 16000 data bytes it is 16048.
    Put32(out, 4 + 8 + 16 + (extraChunk ? 8 + 4 : 0) + 8 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    if (extraChunk) {
        out.write("LIST", 4);
        // The chunk's own size leaves out the padding byte, while the RIFF size above counts it.
        Put32(out, 3);
        out.write("abc\0", 4);  // odd size, padded to a word
    }
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
    return path;
}

}  // namespace TestSupport
