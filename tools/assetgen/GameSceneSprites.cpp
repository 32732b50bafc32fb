#include <cmath>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Scenery.h"
#include "tools/assetgen/SpriteJob.h"

namespace AssetGen {

namespace {

// One hour of the day over the town of the menu: the sky, its far towers and the park the board stands in.
struct Hour {
    Rgba skyTop, skyMiddle, skyLow;
    Rgba glow;
    float glowX, glowY;  // fractions of the picture
    Rgba cloud;
    Rgba farTowers, nearTowers, window;
    float litShare;
    Rgba parkFar, parkNear, trees;
};

const Hour Day{Rgba::Hex(0x4A9BE8),
               Rgba::Hex(0xA8DBFF),
               Rgba::Hex(0xE4F4D8),
               Rgba::Hex(0xFFF6C8, 0.5f),
               0.82f,
               0.1f,
               Rgba::Hex(0xFFFFFF, 0.45f),
               Rgba::Hex(0xB4D0EE),
               Rgba::Hex(0x93B3DC),
               Rgba::Hex(0xD8E8FA),
               0.3f,
               Rgba::Hex(0x6DB86A),
               Rgba::Hex(0x3F8550),
               Rgba::Hex(0x2F6E45)};

const Hour Dusk{Rgba::Hex(0x2B3A7A),
                Rgba::Hex(0xD9866F),
                Rgba::Hex(0xFFC890),
                Rgba::Hex(0xFFD9A0, 0.6f),
                0.25f,
                0.5f,
                Rgba::Hex(0xFFC6B0, 0.3f),
                Rgba::Hex(0x8A6FA8),
                Rgba::Hex(0x5E4E8A),
                Rgba::Hex(0xFFD27A),
                0.45f,
                Rgba::Hex(0x567F5E),
                Rgba::Hex(0x2F5446),
                Rgba::Hex(0x23443A)};

// Calm in the middle, where the board stands: the horizon runs behind the board's far corner and the park under it
// is darker than the board's ground, so the tiles stand out.
void Paint(Canvas& c, const Hour& hour) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const float horizon = h * 0.58f;
    Scenery::Sky(c, hour.skyTop, hour.skyMiddle, hour.skyLow, 0.5f);
    c.SoftEllipse(w * hour.glowX, h * hour.glowY, h * 0.22f, h * 0.22f, hour.glow);
    Scenery::Clouds(c, 31, static_cast<int>(w / 80.0f), h * 0.05f, h * 0.38f, 26.0f, 52.0f, hour.cloud);
    Scenery::Towers(c, 41, horizon, 50, 170, hour.farTowers, hour.window, hour.litShare * 0.6f);
    Scenery::Towers(c, 53, horizon + h * 0.04f, 30, 120, hour.nearTowers, hour.window, hour.litShare);
    // The park: a gentle far rise, then the lawn darkening towards the viewer.
    const float rise = horizon + h * 0.02f;
    c.FillPolygon({{0, rise + h * 0.02f},
                   {w * 0.3f, rise - h * 0.01f},
                   {w * 0.65f, rise + h * 0.015f},
                   {w, rise - h * 0.005f},
                   {w, h},
                   {0, h}},
                  [&](float, float y) { return hour.parkFar.Mix(hour.parkNear, (y - rise) / (h - rise)); });
    // Round trees along the far edge of the lawn, darker than the grass.
    Rng trees(67);
    float x = trees.Range(0.0f, 30.0f);
    while (x < w) {
        const float r = trees.Range(12.0f, 22.0f);
        const float y = rise + h * 0.03f + trees.Range(0.0f, h * 0.02f);
        c.FillEllipse(x, y, r, r * 0.85f, hour.trees);
        c.FillEllipse(x - r * 0.25f, y - r * 0.3f, r * 0.5f, r * 0.4f, hour.trees.Lighter(0.12f));
        x += trees.Range(40.0f, 90.0f);
    }
    // Paths of paler grass crossing the lawn, so the ground under the board is not one flat field.
    for (int i = 0; i < 3; ++i) {
        const float y = rise + (h - rise) * (0.3f + 0.25f * static_cast<float>(i));
        c.FillPolygon({{0, y}, {w, y - h * 0.05f}, {w, y - h * 0.05f + 10}, {0, y + 10}},
                      hour.parkFar.Lighter(0.08f).WithAlpha(0.35f));
    }
}

void ClassicBackground(Canvas& c) {
    Paint(c, Day);
}

void MissionBackground(Canvas& c) {
    Paint(c, Dusk);
}

}  // namespace

void AddGameSceneSprites(std::vector<AssetJob>& jobs) {
    jobs.push_back(
        SpriteJob("Scene.ClassicBackground", "sprites/ui/Scene/ClassicBackground.png", 540, 960, ClassicBackground));
    jobs.push_back(SpriteJob("Scene.ClassicBackgroundWide", "sprites/ui/Scene/ClassicBackgroundWide.png", 960, 540,
                             ClassicBackground));
    jobs.push_back(
        SpriteJob("Scene.MissionBackground", "sprites/ui/Scene/MissionBackground.png", 540, 960, MissionBackground));
    jobs.push_back(SpriteJob("Scene.MissionBackgroundWide", "sprites/ui/Scene/MissionBackgroundWide.png", 960, 540,
                             MissionBackground));
}

}  // namespace AssetGen
