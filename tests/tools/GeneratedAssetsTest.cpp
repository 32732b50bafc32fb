// The generator's real output in the build folder: every file the game needs is listed, and each one loads through
// the same loaders the game uses.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The build supplies this folder as a macro. Manifest paths are joined onto it and so must be
// relative: joining an absolute path would discard Root.
const std::filesystem::path Root = ISOMERGE_ASSETS_DIR;

// One file from the manifest. Width and height are filled only for the kind "sprite", seconds only
// for any other kind; whatever does not apply stays 0.
struct Entry {
    std::string path;
    std::string kind;
    int width = 0, height = 0;
    double seconds = 0;
};

// Reads the manifest afresh for each test and keys it by asset name. A missing file, broken JSON
// or an absent field throws, which gtest reports as a failure of the calling test.
std::map<std::string, Entry> LoadManifest() {
    std::ifstream in(Root / "manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::map<std::string, Entry> entries;
    for (const auto& file : manifest.at("files")) {
        Entry e{file.at("path"), file.at("kind")};
        if (e.kind == "sprite") {
            e.width = file.at("width");
            e.height = file.at("height");
        } else {
            e.seconds = file.at("seconds");
        }
        // emplace keeps the first entry when a name occurs twice; a later one is dropped without a
        // message.
        entries.emplace(file.at("name").get<std::string>(), e);
    }
    return entries;
}

// A decoded picture with its rows packed without gaps, four bytes per pixel, top row first. Alpha
// does no bounds check. At width 4, the pixel (1, 2) has its alpha at (2 * 4 + 1) * 4 + 3 = 39.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// Decodes a picture into packed RGBA. A file that cannot be loaded is recorded as a failure and
// returned as an empty 0 x 0 picture, because the fatal gtest macros cannot be used in a function
// that returns a value.
Pixels Load(const std::string& path) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load((Root / path).c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return p;
    }
    // RGBA32 means the byte order R, G, B, A on any machine, which is what Alpha's offset of 3
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    // Copied row by row, since a surface's pitch may be larger than width * 4 and the padding must
    // not end up in the packed buffer.
    for (int y = 0; y < p.height; ++y) {
        std::copy_n(static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(p.width) * 4, &p.rgba[static_cast<std::size_t>(y) * p.width * 4]);
    }
    SDL_FreeSurface(rgba);
    return p;
}

// These spellings go unchanged into both the manifest names and the sprite folders.
const std::vector<std::string> Collections = {"Default", "London", "SkyHouse", "Holland", "NewYork90"};

TEST(GeneratedAssets, ListEveryUnitValueOfEveryCollectionAndTheSpecialUnits) {
    const auto manifest = LoadManifest();
    for (const std::string& collection : Collections) {
        // Doubles from 2 to 131072, which is 2 to the 17th: 17 sprites per collection.
        for (int value = 2; value <= 131072; value *= 2) {
            const std::string name = "Unit." + collection + "." + std::to_string(value);
            SCOPED_TRACE(name);
            // Fatal, because the at() below would throw for a missing name.
            ASSERT_TRUE(manifest.contains(name));
            EXPECT_EQ(manifest.at(name).path, "sprites/units/" + collection + "/" + std::to_string(value) + ".png");
        }
    }
    EXPECT_TRUE(manifest.contains("Unit.SpecialMechanic.0"));
    for (int stage = 0; stage <= 4; ++stage) {
        EXPECT_TRUE(manifest.contains("Unit.Cleanable." + std::to_string(stage))) << stage;
    }
    // Frames per tile sequence, numbered from 0: threePartTile needs the names ending in .0, .1
    // and .2.
    const std::map<std::string, int> sequences = {
        {"fullTile", 1}, {"halfTiles", 2}, {"threePartTile", 3}, {"fourPartsTile", 4}};
    for (const auto& [sequence, frames] : sequences) {
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_TRUE(manifest.contains("Tile.Cleanable." + sequence + "." + std::to_string(frame)))
                << sequence << frame;
        }
    }
    for (const char* booster : {"Undo", "Increase", "DestroyChoose", "DestroyRandom", "RandomPlacing"}) {
        EXPECT_TRUE(manifest.contains(std::string("Booster.") + booster)) << booster;
    }
}

TEST(GeneratedAssets, ListEverySoundAndThreeTracksPerTheme) {
    const auto manifest = LoadManifest();
    for (const char* sound :
         {"UnitMerge", "MenuClick", "UnitShift", "WinPopupClassic", "FailPopup", "WinPopupMission", "CleanBuilding",
          "CleanChained", "Balloon", "EnrollmentUnit", "Fireworks", "FlyUnit", "WinStar1", "WinStar2", "WinStar3"}) {
        const std::string name = std::string("Sound.") + sound + ".0";
        ASSERT_TRUE(manifest.contains(name)) << name;
        EXPECT_EQ(manifest.at(name).path, std::string("sounds/") + sound + ".wav");
    }
    for (const char* theme : {"ClassicGameBackgroundTheme", "MissionGameBackgroundTheme"}) {
        for (int track = 0; track < 3; ++track) {
            const std::string name = std::string("Music.") + theme + "." + std::to_string(track);
            ASSERT_TRUE(manifest.contains(name)) << name;
            // This bounds the length the manifest states; the mixer test compares that length with
            // the decoded audio.
            EXPECT_GE(manifest.at(name).seconds, 20.0) << name;
            EXPECT_LE(manifest.at(name).seconds, 40.0) << name;
        }
    }
}

TEST(GeneratedAssets, SpritesLoadAtTheirSizeWithContentAndClearCorners) {
    for (const auto& [name, entry] : LoadManifest()) {
        if (entry.kind != "sprite") {
            continue;
        }
        SCOPED_TRACE(name);
        const Pixels p = Load(entry.path);
        ASSERT_EQ(p.width, entry.width);
        ASSERT_EQ(p.height, entry.height);
        int opaque = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // Only nearly solid pixels count, so soft shadows and smoothed edges cannot pass
                // for content.
                opaque += p.Alpha(x, y) > 200 ? 1 : 0;
            }
        }
        // More than 2% of the area must be solid: a 540 x 960 picture needs over 10368 such
        // pixels.
        EXPECT_GT(opaque, p.width * p.height / 50);
        // A screen's background and the ads' pictures fill their rect to the corners; every other picture stands on
        // transparency.
        const bool fullBleed =
            name == "Menu.Background" || name.starts_with("Scene.") || name == "Ad.FullScreen" || name == "Ad.Banner";
        // Compared exactly below, so even a faint glow that reaches a corner fails a picture that
        // should be clear there.
        const int cornerAlpha = fullBleed ? 255 : 0;
        for (const auto& [x, y] : {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}}) {
            EXPECT_EQ(p.Alpha(x, y), cornerAlpha) << "corner " << x << "," << y;
        }
    }
}

// A unit picture must stand on the tile: centred, its base reaching down to the footprint, and every value of a
// collection must look different from the one below it.
TEST(GeneratedAssets, BuildingsStandOnTheBottomCentreAndDifferPerValue) {
    const auto manifest = LoadManifest();
    for (const std::string& collection : Collections) {
        Pixels previous;
        for (int value = 2; value <= 131072; value *= 2) {
            const std::string name = "Unit." + collection + "." + std::to_string(value);
            SCOPED_TRACE(name);
            const Pixels p = Load(manifest.at(name).path);
            // Starting values outside the picture: if no pixel is solid, maxY stays -1 and the
            // check on the base fails.
            int minX = p.width, maxX = -1, maxY = -1;
            for (int y = 0; y < p.height; ++y) {
                for (int x = 0; x < p.width; ++x) {
                    if (p.Alpha(x, y) > 200) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                        maxY = std::max(maxY, y);
                    }
                }
            }
            // The middle of the solid part may be off by 12% of the width: in a picture 100 wide
            // it must lie between 38 and 62.
            EXPECT_NEAR((minX + maxX) / 2.0, p.width / 2.0, p.width * 0.12);
            // y grows downwards, so the lowest solid row has to be in about the bottom quarter.
            EXPECT_GT(maxY, p.height * 3 / 4);
            // previous starts empty for each collection, so its first value has nothing to be
            // compared with.
            if (!previous.rgba.empty()) {
                int differing = 0;
                for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
                    int d = 0;
                    for (int c = 0; c < 4; ++c) {
                        d += std::abs(static_cast<int>(p.rgba[i + c]) - static_cast<int>(previous.rgba[i + c]));
                    }
                    // The differences of all four channels are added up. A change of 20 in each of
                    // R, G and B makes 60 and does not count; 21 in each makes 63 and does.
                    differing += d > 60 ? 1 : 0;
                }
                EXPECT_GT(differing, p.width * p.height / 20);
            }
            previous = p;
        }
    }
}

TEST(GeneratedAssets, SoundsAndMusicLoadThroughTheMixer) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Must come before any load: Mix_LoadWAV converts to the format opened here, and the length
    // computed below depends on that format.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const auto& [name, entry] : LoadManifest()) {
        if (entry.kind == "sprite") {
            continue;
        }
        SCOPED_TRACE(name);
        // Music goes through the chunk loader too, since it decodes the whole file and so gives an
        // exact length.
        Mix_Chunk* chunk = Mix_LoadWAV((Root / entry.path).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // Opened as 16-bit stereo at 44.1 kHz: four bytes per frame.
        EXPECT_NEAR(chunk->alen / 4.0 / 44100.0, entry.seconds, 0.05);
        // Freed inside the loop because decoded tracks are large: 40 seconds take about 7 MB.
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
