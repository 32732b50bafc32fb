/*
 * Mixes synthesised tones and noise into one buffer of mono samples. Each generator turns its
 * start and length in seconds into sample positions, works out one value per sample from a
 * waveform and an envelope, and hands it to Add, which sums it into the buffer. Sounds can
 * therefore overlap, and their sum may go past 1. Scaling and edge fading change the whole mix, so
 * they belong after the last generator call.
 */
#include "tools/assetgen/Synth.h"

#include "tools/assetgen/Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Phase is in cycles, and floor wraps it into 0 to 1. The result is -1 at 0, 0 at 0.25 and 1 at
// 0.5, then falls back.
double Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

}  // namespace

// Keeps at least one sample even for zero seconds, so the remainder in Add never divides by zero.
Synth::Synth(double seconds, bool wrap)
    : _samples(static_cast<std::size_t>(std::max(1.0, seconds * SampleRate)), 0.0f), _wrap(wrap) {}

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880.
double Synth::MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void Synth::Add(long index, float value) {
    const long n = static_cast<long>(_samples.size());
    if (_wrap) {
        // C++ keeps the sign in a remainder, so -1 stays -1 and needs n added to land on the last
        // sample.
        index %= n;
        if (index < 0) {
            index += n;
        }
    } else if (index < 0 || index >= n) {
        return;
    }
    _samples[static_cast<std::size_t>(index)] += value;
}

void Synth::Note(double start, double hz, double length, float amp, Voice voice) {
    // Ring-out time after the hold, per voice.
    double release = 0.08, attack = 0.004;
    switch (voice) {
        case Voice::Marimba:
            release = 0.5;
            break;
        case Voice::Bell:
            release = 1.1;
            break;
        case Voice::Pluck:
            release = 0.25;
            break;
        case Voice::Pad:
            release = 0.6;
            attack = 0.25;
            break;
        case Voice::Sine:
        case Voice::Triangle:
            release = 0.12;
            attack = 0.01;
            break;
    }
    const double total = length + release;
    const long first = static_cast<long>(start * SampleRate);
    const long count = static_cast<long>(total * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double ph = hz * t;
        double v = 0;
        switch (voice) {
            case Voice::Sine:
                v = std::sin(TwoPi * ph);
                break;
            case Voice::Triangle:
                v = Triangle(ph);
                break;
            case Voice::Marimba:
                v = std::sin(TwoPi * ph) * std::exp(-t / 0.32) +
                    0.3 * std::sin(TwoPi * 4.0 * ph) * std::exp(-t / 0.05) +
                    0.08 * std::sin(TwoPi * 9.8 * ph) * std::exp(-t / 0.012);
                break;
            case Voice::Bell:
                v = std::sin(TwoPi * ph) * std::exp(-t / 0.6) +
                    0.45 * std::sin(TwoPi * 2.0 * ph) * std::exp(-t / 0.35) +
                    0.2 * std::sin(TwoPi * 3.01 * ph) * std::exp(-t / 0.2) +
                    0.12 * std::sin(TwoPi * 4.2 * ph) * std::exp(-t / 0.08);
                break;
            case Voice::Pluck:
                v = (std::sin(TwoPi * ph) + 0.3 * std::sin(TwoPi * 3 * ph) * std::exp(-t / 0.09) +
                     0.12 * std::sin(TwoPi * 5 * ph) * std::exp(-t / 0.05)) *
                    std::exp(-t / 0.22);
                break;
            case Voice::Pad:
                // The second sine is 0.4% sharp and beats slowly against the first, at 1.76 Hz for
                // a 440 Hz note. The weights 1, 0.6 and 0.25 add up to 1.85, so the division keeps
                // the sum within 1.
                v = (std::sin(TwoPi * ph) + 0.6 * std::sin(TwoPi * ph * 1.004 + 1.0) +
                     0.25 * std::sin(TwoPi * 2.0 * ph * 0.998)) /
                    1.85;
                break;
        }
        double env = std::min(1.0, t / attack);
        if (t > length) {
            const double r = (t - length) / release;
            // Struck and plucked voices already decay on their own and get a straight fade; the
            // others get a squared one, 0.25 instead of 0.5 halfway. Both reach zero as the
            // release ends, so the note stops without a click.
            env *= voice == Voice::Marimba || voice == Voice::Bell || voice == Voice::Pluck
                       ? std::max(0.0, 1.0 - r)
                       : std::max(0.0, 1.0 - r) * std::max(0.0, 1.0 - r);
        }
        Add(first + i, static_cast<float>(v * env * amp));
    }
}

void Synth::Glide(double start, double hz0, double hz1, double length, float amp, Voice voice) {
    const long first = static_cast<long>(start * SampleRate);
    const long count = static_cast<long>(length * SampleRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(count);
        // Equal times give equal musical intervals: a glide from 220 to 880 Hz passes 440 halfway.
        // Both pitches must be above zero.
        const double hz = hz0 * std::pow(hz1 / hz0, k);
        // Adding up the phase sample by sample keeps the wave unbroken while the pitch moves.
        phase += hz / SampleRate;
        const double v = voice == Voice::Triangle ? Triangle(phase) : std::sin(TwoPi * phase);
        const double env = std::sin(std::numbers::pi * k) * std::sin(std::numbers::pi * k);
        Add(first + i, static_cast<float>(v * env * amp));
    }
}

void Synth::Noise(double start, double length, float amp, double cut0, double cut1, double attack, std::uint64_t seed) {
    Rng rng(seed);
    const long first = static_cast<long>(start * SampleRate);
    const long count = static_cast<long>(length * SampleRate);
    double low1 = 0, low2 = 0;
    for (long i = 0; i < count; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(count);
        const double cut = cut0 + (cut1 - cut0) * k;
        // One-pole filter coefficient for the current cut-off; 1000 Hz gives about 0.13. Running
        // two such filters in a row makes the roll-off steeper.
        const double a = 1.0 - std::exp(-TwoPi * cut / SampleRate);
        low1 += a * (rng.Range(-1.0f, 1.0f) - low1);
        low2 += a * (low1 - low2);
        // k stays below 1, so attack 0 skips the first branch and attack 1 the second, and neither
        // divides by zero.
        const double env = k < attack ? k / attack : std::pow(1.0 - (k - attack) / (1.0 - attack), 1.6);
        Add(first + i, static_cast<float>(low2 * env * amp * 2.5));
    }
}

void Synth::Tick(double start, double length, float amp, std::uint64_t seed) {
    Rng rng(seed);
    const long first = static_cast<long>(start * SampleRate);
    const long count = static_cast<long>(length * SampleRate);
    double prev = 0;
    for (long i = 0; i < count; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(count);
        const double n = rng.Range(-1.0f, 1.0f);
        const double high = n - prev;  // first difference keeps only the hiss
        prev = n;
        // The difference of two values in -1 to 1 can reach 2, which the 0.5 brings back to 1.
        Add(first + i, static_cast<float>(high * std::pow(1.0 - k, 3.0) * amp * 0.5));
    }
}

void Synth::Normalise(float peak) {
    float loudest = 0;
    for (float s : _samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent buffer is left as it is, since its peak cannot be divided by.
    if (loudest > 1e-6f) {
        const float k = peak / loudest;
        for (float& s : _samples) {
            s *= k;
        }
    }
}

void Synth::FadeEdges(double seconds) {
    // Stopping at half the buffer keeps the two ramps from overlapping; the default 0.004 seconds
    // covers 176 samples.
    const std::size_t n = std::min(_samples.size() / 2, static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        _samples[i] *= k;
        _samples[_samples.size() - 1 - i] *= k;
    }
}

}  // namespace AssetGen
