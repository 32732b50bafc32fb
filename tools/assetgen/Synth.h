#pragma once

#include "tools/assetgen/WavWriter.h"

#include <cstdint>
#include <vector>

namespace AssetGen {

enum class Voice { Sine, Triangle, Marimba, Bell, Pluck, Pad };

// A mono mix buffer with note, glide and noise generators. With `wrap`, sound running past the end comes back in
// at the start, which makes music loops seamless.
class Synth {
public:
    Synth(double seconds, bool wrap = false);

    std::vector<float>& Samples() { return _samples; }
    double Seconds() const { return static_cast<double>(_samples.size()) / SampleRate; }

    static double MidiToHz(double note);

    // A note of `voice` with its natural envelope; `length` is how long it is held before it rings out.
    void Note(double start, double hz, double length, float amp, Voice voice);
    // A tone whose pitch glides from hz0 to hz1 over `length`, with a smooth rise and fall.
    void Glide(double start, double hz0, double hz1, double length, float amp, Voice voice = Voice::Sine);
    // Soft noise through a low-pass whose cut-off moves from cut0 to cut1 (Hz); `attack` is the share of the length
    // spent rising.
    void Noise(double start, double length, float amp, double cut0, double cut1, double attack = 0.1,
               std::uint64_t seed = 1);
    // Brightened noise tick for hats and clicks.
    void Tick(double start, double length, float amp, std::uint64_t seed = 1);

    // Scales so the loudest sample reaches `peak`; fades the very ends of a one-shot to avoid clicks.
    void Normalise(float peak);
    void FadeEdges(double seconds = 0.004);

private:
    void Add(long index, float value);

    std::vector<float> _samples;
    bool _wrap;
};

}  // namespace AssetGen
