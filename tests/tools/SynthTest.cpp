/*
 * Checks the synthesiser by the loudness of stretches of its sample buffer, and its
 * note-to-frequency mapping by known pitches.
 */
#include "tools/assetgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using AssetGen::Synth;
using AssetGen::Voice;

// The range is half open and cut off at the buffer's end; an empty range gives 0.
float PeakIn(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        peak = std::max(peak, std::fabs(s[i]));
    }
    return peak;
}

// Music loops ring on over their own start; one-shots simply end.
TEST(Synth, ANoteRunningPastTheEndWrapsOnlyInALoop) {
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        Synth s(1.0, wrap);
        // Starts at 0.9 s and lasts 0.3 s, so 0.2 s runs past the one-second buffer; the head
        // checked below is its first 0.1 s, 4410 samples.
        s.Note(0.9, 440, 0.3, 0.5f, Voice::Sine);
        const auto& samples = s.Samples();
        EXPECT_GT(PeakIn(samples, 40000, 44100), 0.3f);
        const float head = PeakIn(samples, 0, 4410);
        if (wrap) {
            EXPECT_GT(head, 0.3f);
        } else {
            EXPECT_EQ(head, 0.0f);
        }
    }
}

TEST(Synth, NormaliseBringsThePeakToTheTargetAndFadesTheEdges) {
    Synth s(0.5);
    s.Noise(0.0, 0.5, 0.3f, 800, 800, 0.0);
    s.Note(0.0, 220, 0.5, 0.4f, Voice::Pad);
    s.Normalise(0.7f);
    s.FadeEdges();
    const auto& samples = s.Samples();
    EXPECT_NEAR(PeakIn(samples, 0, samples.size()), 0.7f, 0.02f);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

TEST(Synth, MidiNotesMapToConcertPitch) {
    EXPECT_DOUBLE_EQ(Synth::MidiToHz(69), 440.0);
    EXPECT_NEAR(Synth::MidiToHz(60), 261.63, 0.01);
    // Twelve semitones above 69 is one octave, hence double 440.
    EXPECT_NEAR(Synth::MidiToHz(81), 880.0, 1e-9);
}

}  // namespace
