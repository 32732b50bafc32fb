/*
 * Synthesises a fixed set of short sound effects and queues one job for each variant. The small
 * recipe functions only add layers (notes, glides, noise, ticks) to a Synth they are handed, each
 * layer with its own start time. A table in AddSounds pairs each recipe with a name, a length, a
 * variant count and a peak level. No audio is made while the table is walked: a job builds its own
 * Synth when it runs, applies the recipe, sets the level, fades the edges and writes a WAV file.
 */
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Synth.h"

#include <functional>
#include <string>

namespace AssetGen {

namespace {

// Lets the recipes give pitches as MIDI note numbers, where adding 12 goes up one octave. Calls
// that pass a plain number such as 1320 already hold a frequency and must not go through here.
double Hz(double midi) {
    return Synth::MidiToHz(midi);
}

// Two rising mallet notes over a soft bloop; variants move up the scale.
void UnitMerge(Synth& s, int variant) {
    // Any variant other than 1 or 2 falls back to the lowest root, 76.
    const double root = 76 + (variant == 1 ? 2 : variant == 2 ? 4 : 0);  // E5, F#5, G#5
    s.Glide(0.0, 260 + 40 * variant, 620 + 60 * variant, 0.12, 0.5f);
    s.Note(0.02, Hz(root), 0.05, 0.55f, Voice::Marimba);
    // The second note lies 5 semitones above the root, and the faint sine doubles it an octave
    // higher (17 = 12 + 5). Variant 0 therefore plays 76, then 81 with 93 on top.
    s.Note(0.09, Hz(root + 5), 0.08, 0.6f, Voice::Marimba);
    s.Note(0.09, Hz(root + 17), 0.04, 0.08f, Voice::Sine);
}

void MenuClick(Synth& s) {
    s.Note(0.0, 1320, 0.005, 0.5f, Voice::Sine);
    s.Note(0.0, 660, 0.01, 0.35f, Voice::Sine);
    s.Tick(0.0, 0.012, 0.4f, 3);
}

void UnitShift(Synth& s, int variant) {
    // Variant 1 lifts the two frequencies from 500 and 2200 to 620 and 2500, and the glide below
    // rises with it, so the two shifts sound related but not the same.
    s.Noise(0.0, 0.2, 0.55f, 500 + 120 * variant, 2200 + 300 * variant, 0.45, 20 + static_cast<std::uint64_t>(variant));
    s.Glide(0.0, 180 + 20 * variant, 320 + 20 * variant, 0.16, 0.12f);
}

void WinPopupClassic(Synth& s) {
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // The run starts its notes at 0, 0.1, 0.2 and 0.3, so the chord at 0.45 comes in after the
        // last of them.
        s.Note(0.1 * i, Hz(notes[i]), 0.1, 0.5f, Voice::Marimba);
    }
    for (double n : {72.0, 76.0, 79.0}) {
        s.Note(0.45, Hz(n), 0.5, 0.22f, Voice::Bell);
    }
    s.Note(0.45, Hz(48), 0.6, 0.25f, Voice::Triangle);
}

void FailPopup(Synth& s) {
    const double notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) {
        // The comparison counts as 0 or 1, so only the last note is longer: 0.38 instead of 0.18.
        s.Note(0.22 * i, Hz(notes[i]), 0.18 + 0.2 * (i == 2), 0.45f, Voice::Triangle);
        s.Note(0.22 * i, Hz(notes[i] - 12), 0.18, 0.15f, Voice::Sine);
    }
    // Starts at 0.44, which is 0.22 * 2, together with the last falling note. Change both if the
    // spacing changes.
    s.Note(0.44, Hz(48), 0.5, 0.2f, Voice::Pad);
}

void WinPopupMission(Synth& s) {
    const double run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        s.Note(0.08 * i, Hz(run[i]), 0.07, 0.45f, Voice::Pluck);
    }
    for (double n : {72.0, 76.0, 79.0, 84.0}) {
        s.Note(0.36, Hz(n), 0.7, 0.2f, Voice::Bell);
        s.Note(0.36, Hz(n), 0.7, 0.08f, Voice::Pad);
    }
    for (int i = 0; i < 6; ++i) {
        // The sparkle pitches cycle through 96, 100 and 104 twice, starting after the chord has
        // been struck.
        s.Note(0.5 + 0.09 * i, Hz(96 + (i % 3) * 4), 0.02, 0.07f, Voice::Bell);
    }
    s.Note(0.36, Hz(48), 0.8, 0.25f, Voice::Triangle);
}

void CleanBuilding(Synth& s) {
    s.Glide(0.0, 110, 48, 0.3, 0.7f);
    Rng rng(77);
    for (int i = 0; i < 9; ++i) {
        s.Noise(rng.Range(0.0f, 0.4f), rng.Range(0.05f, 0.14f), rng.Range(0.25f, 0.5f), 900, 300, 0.05,
                100 + static_cast<std::uint64_t>(i));
    }
    s.Noise(0.0, 0.5, 0.35f, 500, 150, 0.03, 9);
}

void CleanChained(Synth& s) {
    Rng rng(31);
    for (int i = 0; i < 7; ++i) {
        // The time is drawn once and shared, so each bell and its tick land together. The jitter
        // of up to 0.03 is smaller than the 0.05 spacing, which keeps the hits in order.
        const double t = 0.05 * i + rng.Range(0.0f, 0.03f);
        s.Note(t, rng.Range(1900, 3200), 0.01, 0.18f, Voice::Bell);
        s.Tick(t, 0.02, 0.3f, 40 + static_cast<std::uint64_t>(i));
    }
    s.Noise(0.0, 0.35, 0.15f, 3000, 1500, 0.05, 5);
}

void Balloon(Synth& s) {
    s.Tick(0.0, 0.03, 1.0f, 8);
    s.Noise(0.0, 0.06, 0.6f, 4000, 800, 0.02, 8);
    s.Glide(0.02, 700, 1500, 0.12, 0.25f);
}

void EnrollmentUnit(Synth& s) {
    s.Note(0.0, Hz(83), 0.05, 0.35f, Voice::Bell);
    s.Note(0.08, Hz(88), 0.2, 0.45f, Voice::Bell);
}

void Fireworks(Synth& s) {
    s.Glide(0.0, 500, 1700, 0.6, 0.22f);
    s.Noise(0.0, 0.6, 0.08f, 3000, 5000, 0.8, 2);
    // The burst and the low thump both start at 0.6, just as the rising whistle and its hiss end.
    // The crackle below then falls between 0.75 and 1.65, inside the 1.9 length given in the
    // table.
    s.Noise(0.6, 0.7, 0.7f, 2500, 300, 0.02, 3);
    s.Glide(0.6, 90, 40, 0.35, 0.5f);
    Rng rng(19);
    for (int i = 0; i < 28; ++i) {
        s.Tick(0.75 + rng.Range(0.0f, 0.9f), 0.01, rng.Range(0.2f, 0.6f), 60 + static_cast<std::uint64_t>(i));
    }
}

void FlyUnit(Synth& s) {
    s.Noise(0.0, 0.42, 0.45f, 400, 3500, 0.7, 12);
    s.Glide(0.0, 380, 920, 0.4, 0.18f, Voice::Triangle);
}

// Each star rings a step higher: C6, E6, G6.
void WinStar(Synth& s, int star) {
    const double root = 84 + (star == 1 ? 0 : star == 2 ? 4 : 7);
    s.Note(0.0, Hz(root), 0.12, 0.45f, Voice::Bell);
    s.Note(0.0, Hz(root - 12), 0.1, 0.18f, Voice::Marimba);
    for (int i = 0; i < 4; ++i) {
        // Alternates between one octave above the root and a fifth above that; star 1 gives 96,
        // 103, 96, 103.
        s.Note(0.06 + 0.05 * i, Hz(root + 12 + (i % 2) * 7), 0.01, 0.06f, Voice::Bell);
    }
}

// One table row. A job keeps its own copy of the row, so name must point to text that outlives
// AddSounds, as the string literals do.
struct Effect {
    const char* name;
    double seconds;
    int variants;
    float peak;  // loudness: frequent and small sounds stay quiet
    // Receives the variant index, counted from 0. Recipes without variants are wrapped in a lambda
    // that drops it, and the WinStar rows pass their star number instead.
    std::function<void(Synth&, int)> make;
};

}  // namespace

// Appends to jobs and leaves existing entries alone. The table yields 18 jobs: three for
// UnitMerge, two for UnitShift and one for each other row.
void AddSounds(std::vector<AssetJob>& jobs) {
    // In the order of the game's Sound values 1..15.
    const Effect effects[] = {
        {"UnitMerge", 0.75, 3, 0.55f, UnitMerge},
        {"MenuClick", 0.12, 1, 0.4f, [](Synth& s, int) { MenuClick(s); }},
        {"UnitShift", 0.26, 2, 0.3f, UnitShift},
        {"WinPopupClassic", 1.7, 1, 0.7f, [](Synth& s, int) { WinPopupClassic(s); }},
        {"FailPopup", 1.4, 1, 0.6f, [](Synth& s, int) { FailPopup(s); }},
        {"WinPopupMission", 2.2, 1, 0.7f, [](Synth& s, int) { WinPopupMission(s); }},
        {"CleanBuilding", 0.7, 1, 0.6f, [](Synth& s, int) { CleanBuilding(s); }},
        {"CleanChained", 0.8, 1, 0.55f, [](Synth& s, int) { CleanChained(s); }},
        {"Balloon", 0.25, 1, 0.55f, [](Synth& s, int) { Balloon(s); }},
        {"EnrollmentUnit", 1.3, 1, 0.5f, [](Synth& s, int) { EnrollmentUnit(s); }},
        {"Fireworks", 1.9, 1, 0.65f, [](Synth& s, int) { Fireworks(s); }},
        {"FlyUnit", 0.5, 1, 0.45f, [](Synth& s, int) { FlyUnit(s); }},
        {"WinStar1", 1.4, 1, 0.6f, [](Synth& s, int) { WinStar(s, 1); }},
        {"WinStar2", 1.4, 1, 0.6f, [](Synth& s, int) { WinStar(s, 2); }},
        {"WinStar3", 1.4, 1, 0.6f, [](Synth& s, int) { WinStar(s, 3); }},
    };
    for (const Effect& effect : effects) {
        for (int v = 0; v < effect.variants; ++v) {
            const std::string name = effect.name;
            // Variant 0 keeps the bare file name while the key always carries the number.
            // UnitMerge variant 0 is Sound.UnitMerge.0 in sounds/UnitMerge.wav, and variant 2 is
            // Sound.UnitMerge.2 in sounds/UnitMerge_2.wav.
            const std::string file = v == 0 ? name : name + "_" + std::to_string(v);
            // The row and the index are captured by value because the job runs later, when the
            // local table and loop variable may be gone.
            jobs.push_back({"Sound." + name + "." + std::to_string(v), "sounds/" + file + ".wav", "sound",
                            [effect, v](const std::filesystem::path& path) {
                                Synth s(effect.seconds);
                                effect.make(s, v);
                                // Has to follow the recipe, since the level can only be set once
                                // every layer has been mixed in.
                                s.Normalise(effect.peak);
                                s.FadeEdges();
                                // A sound has no width or height, so both stay 0 and only the
                                // value from WriteWav is reported.
                                return AssetInfo{0, 0, WriteWav(path.string(), s.Samples())};
                            }});
        }
    }
}

}  // namespace AssetGen
