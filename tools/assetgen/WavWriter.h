#pragma once

#include <string>
#include <vector>

namespace AssetGen {

inline constexpr int SampleRate = 44100;

// Writes mono float samples (nominally -1..1, clamped) as a 16-bit PCM WAV; throws std::runtime_error on failure.
// Returns the length in seconds.
double WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate = SampleRate);

}  // namespace AssetGen
