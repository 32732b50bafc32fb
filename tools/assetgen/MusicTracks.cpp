#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Synth.h"

#include <array>
#include <string>
#include <vector>

namespace AssetGen {

namespace {

constexpr std::array<int, 7> Major = {0, 2, 4, 5, 7, 9, 11};

// Semitones above the key's root of a scale step (steps may run past an octave or below zero).
int Step(int step) {
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return Major[static_cast<std::size_t>(step - octave * 7)] + 12 * octave;
}

// Keeps a note at or below `ceiling` by whole octaves, so high chords and motifs never turn shrill.
int Below(int midi, int ceiling) {
    while (midi > ceiling) {
        midi -= 12;
    }
    return midi;
}

struct TrackPlan {
    int root;  // MIDI note of the key
    double bpm;
    std::vector<int> chords;  // scale step of each bar's chord root
    bool lively;              // mission music: plucks, kick and hats; otherwise mallets and a pad
    std::uint64_t seed;
};

// One melody note: where it starts and how long it lasts in eighths, and its scale step above the chord's root.
struct MotifNote {
    int start, length, step;
};

// A two-bar phrase; strong beats take chord tones so the phrase fits whatever chord it lands on.
std::vector<MotifNote> MakeMotif(Rng& rng) {
    static const std::vector<std::vector<int>> rhythms = {{2, 2, 1, 1, 2, 4, 2, 2},
                                                          {3, 1, 2, 2, 2, 2, 4},
                                                          {1, 1, 2, 2, 2, 2, 2, 4},
                                                          {2, 1, 1, 4, 2, 2, 4},
                                                          {4, 2, 2, 3, 1, 4}};
    const std::vector<int>& rhythm = rhythms[static_cast<std::size_t>(rng.Int(0, static_cast<int>(rhythms.size())))];
    static const int chordTones[] = {0, 2, 4, 7};
    std::vector<MotifNote> notes;
    int at = 0, step = chordTones[rng.Int(0, 4)];
    for (int length : rhythm) {
        if (at % 2 == 0) {
            step = chordTones[rng.Int(0, 4)];
        } else {
            step = std::clamp(step + (rng.Chance(0.5f) ? 1 : -1), -1, 8);
        }
        if (!(at > 0 && rng.Chance(0.12f))) {  // an occasional rest lets the tune breathe
            notes.push_back({at, length, step});
        }
        at += length;
    }
    return notes;
}

std::vector<float> RenderTrack(const TrackPlan& plan) {
    const double beat = 60.0 / plan.bpm;
    const double bar = beat * 4;
    const int bars = static_cast<int>(plan.chords.size());
    Synth s(bar * bars, true);
    Rng rng(plan.seed);
    const std::vector<MotifNote> a = MakeMotif(rng), b = MakeMotif(rng), c = MakeMotif(rng);
    const std::vector<const std::vector<MotifNote>*> form = {&a, &b, &a, &c};
    static const int arpeggio[2][8] = {{0, 2, 4, 2, 7, 4, 2, 4}, {0, 4, 7, 4, 2, 4, 7, 9}};
    const Voice arpVoice = plan.lively ? Voice::Pluck : Voice::Marimba;
    const Voice leadVoice = plan.lively ? Voice::Pluck : Voice::Marimba;
    for (int i = 0; i < bars; ++i) {
        const double t0 = bar * i;
        const int chord = plan.chords[static_cast<std::size_t>(i)];
        auto note = [&](int octave, int step) { return plan.root + 12 * octave + Step(chord + step); };
        // Bass on one and three.
        s.Note(t0, Synth::MidiToHz(note(-2, 0)), beat * 1.6, 0.3f, Voice::Triangle);
        s.Note(t0 + 2 * beat, Synth::MidiToHz(note(-2, plan.lively ? 0 : 4)), beat * 1.6, 0.26f, Voice::Triangle);
        if (!plan.lively) {
            for (int tone : {0, 2, 4}) {
                s.Note(t0, Synth::MidiToHz(note(-1, tone)), bar * 0.9, 0.055f, Voice::Pad);
            }
        }
        for (int e = 0; e < 8; ++e) {
            const int tone = arpeggio[plan.lively ? 1 : 0][e];
            s.Note(t0 + e * beat / 2, Synth::MidiToHz(Below(note(0, tone), 84)), beat * 0.3, e % 2 == 0 ? 0.15f : 0.11f,
                   arpVoice);
        }
        // Percussion.
        for (int e = 0; e < 8; ++e) {
            if (e % 2 == 1) {
                s.Tick(t0 + e * beat / 2, 0.04, plan.lively ? 0.16f : 0.07f, plan.seed + static_cast<std::uint64_t>(e));
            }
        }
        if (plan.lively) {
            s.Glide(t0, 130, 45, 0.14, 0.55f);
            s.Glide(t0 + 2 * beat, 130, 45, 0.14, 0.5f);
            s.Noise(t0 + beat, 0.12, 0.12f, 2500, 900, 0.05, plan.seed + 90);
            s.Noise(t0 + 3 * beat, 0.12, 0.12f, 2500, 900, 0.05, plan.seed + 91);
        }
    }
    // The lead enters in the second phrase pair so each loop opens gently.
    for (int phrase = 0; phrase * 2 < bars; ++phrase) {
        if (phrase == 0 && bars > 8) {
            continue;
        }
        const std::vector<MotifNote>& motif = *form[static_cast<std::size_t>(phrase % 4)];
        for (const MotifNote& m : motif) {
            const int barIndex = phrase * 2 + m.start / 8;
            if (barIndex >= bars) {
                continue;
            }
            const int chord = plan.chords[static_cast<std::size_t>(barIndex)];
            const double start = bar * phrase * 2 + m.start * beat / 2;
            const double hz = Synth::MidiToHz(Below(plan.root + 12 + Step(chord + m.step), 86));
            s.Note(start, hz, m.length * beat / 2 * 0.8, 0.24f, leadVoice);
            if (!plan.lively) {
                s.Note(start, hz * 2, m.length * beat / 2 * 0.5, 0.03f, Voice::Sine);
            }
        }
    }
    s.Normalise(0.55f);
    return std::move(s.Samples());
}

}  // namespace

void AddMusic(std::vector<AssetJob>& jobs) {
    const std::vector<std::pair<std::string, std::vector<TrackPlan>>> themes = {
        {"ClassicGameBackgroundTheme",
         {{65, 92, {0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 0, 4}, false, 101},
          {62, 88, {0, 3, 5, 4, 0, 3, 1, 4, 5, 3, 0, 4}, false, 202},
          {67, 96, {3, 0, 4, 5, 3, 0, 1, 4, 3, 4, 0, 4}, false, 303}}},
        {"MissionGameBackgroundTheme",
         {{67, 112, {0, 4, 5, 3, 0, 4, 3, 4, 5, 3, 0, 4, 5, 3, 1, 4}, true, 404},
          {69, 116, {0, 3, 0, 4, 5, 3, 1, 4, 0, 3, 0, 4, 3, 4, 0, 4}, true, 505},
          {64, 108, {5, 3, 0, 4, 5, 3, 0, 4, 3, 4, 2, 5, 1, 4, 0, 4}, true, 606}}},
    };
    for (const auto& [theme, tracks] : themes) {
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const TrackPlan plan = tracks[i];
            jobs.push_back({"Music." + theme + "." + std::to_string(i),
                            "music/" + theme + "/" + std::to_string(i) + ".wav", "music",
                            [plan](const std::filesystem::path& path) {
                                return AssetInfo{0, 0, WriteWav(path.string(), RenderTrack(plan))};
                            }});
        }
    }
}

}  // namespace AssetGen
