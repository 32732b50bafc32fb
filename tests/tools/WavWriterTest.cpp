/*
 * Writes a handful of samples to a WAV file, then reads the raw bytes back and checks each header
 * field and sample at its fixed offset. A second test covers the error path.
 */
#include "tools/assetgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian read. The top byte is cast before its shift, as a value of 128 or more would not
// fit a signed int.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::int16_t S16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

TEST(WavWriter, WritesAMono16BitPcmHeaderAndClampsSamples) {
    const auto path = std::filesystem::temp_directory_path() / "assetgen_wavwriter_test.wav";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double seconds = AssetGen::WriteWav(path.string(), {0.0f, 0.5f, -0.5f, 2.0f, -3.0f, nan}, 44100);
    const auto b = ReadAll(path);
    // Removed before the assertions, so a failed check leaves no file behind.
    std::filesystem::remove(path);

    // A 44-byte header plus six samples of two bytes each.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first eight bytes: 56 - 8 = 48.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(S16(b, 20), 1);  // PCM
    EXPECT_EQ(S16(b, 22), 1);  // mono
    EXPECT_EQ(U32(b, 24), 44100u);
    EXPECT_EQ(U32(b, 28), 88200u);  // bytes per second
    EXPECT_EQ(S16(b, 32), 2);
    EXPECT_EQ(S16(b, 34), 16);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(b, 40), 12u);
    // Half of 32767 is 16383.5, so a tolerance of 1 accepts either rounding. 2.0 and -3.0 clamp to
    // plus and minus 32767, and NaN becomes silence.
    const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(S16(b, 44 + 2 * static_cast<std::size_t>(i)), expected[i], 1) << i;
    }
    EXPECT_DOUBLE_EQ(seconds, 6.0 / 44100.0);
}

TEST(WavWriter, ReportsAPathItCannotWrite) {
    EXPECT_THROW(AssetGen::WriteWav("/nonexistent-dir/x.wav", {0.0f}), std::runtime_error);
}

}  // namespace
