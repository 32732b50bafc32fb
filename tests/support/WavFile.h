#pragma once

#include <string>

namespace TestSupport {

// A silent 16-bit WAV of the given length in the temporary folder; returns its path. By default with an extra chunk
// of odd size before the data, as some writers add (SDL_mixer's music reader does not take those).
std::string WriteWav(const std::string& name, double seconds, int rate = 8000, int channels = 2,
                     bool extraChunk = true);

}  // namespace TestSupport
