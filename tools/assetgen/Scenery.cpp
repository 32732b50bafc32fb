/*
 * Paints sky gradients, puffed clouds and rows of towers straight onto the canvas it is given.
 * Clouds and towers each start their own generator from the caller's seed, so the same arguments
 * repeat the same layout and no state passes from one call to the next.
 */
#include "tools/assetgen/Scenery.h"

#include "tools/assetgen/Rng.h"

namespace AssetGen::Scenery {

void Sky(Canvas& c, Rgba top, Rgba middle, Rgba low, float split) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}}, [&](float, float y) {
        const float t = y / h;
        // Each branch stretches its own band to 0..1: with split 0.4, t = 0.2 lies halfway from
        // top to middle and t = 0.7 halfway from middle to low.
        return t < split ? top.Mix(middle, t / split) : middle.Mix(low, (t - split) / (1.0f - split));
    });
}

void Clouds(Canvas& c, std::uint32_t seed, int count, float fromY, float toY, float minSize, float maxSize,
            Rgba colour) {
    const float w = static_cast<float>(c.Width());
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float x = rng.Range(0.0f, w), y = rng.Range(fromY, toY), s = rng.Range(minSize, maxSize);
        for (int puff = 0; puff < 4; ++puff)
            c.SoftEllipse(x + (puff - 1.5f) * s * 0.8f, y + (puff % 2) * s * 0.2f, s, s * 0.55f, colour);
    }
}

void Towers(Canvas& c, std::uint32_t seed, float base, float minHeight, float maxHeight, Rgba colour, float litShare) {
    Towers(c, seed, base, minHeight, maxHeight, colour, colour.Lighter(0.35f), litShare);
}

void Towers(Canvas& c, std::uint32_t seed, float base, float minHeight, float maxHeight, Rgba colour, Rgba window,
            float litShare) {
    const float w = static_cast<float>(c.Width());
    Rng towers(seed);
    for (float x = -10; x < w;) {
        const float tw = towers.Range(34.0f, 70.0f), th = towers.Range(minHeight, maxHeight);
        c.FillRoundRect(x, base - th, tw, th + 4, 4, colour);
        // Floors every 18 px, windows every 14 px along them.
        float wy = base - th + 12;
        // With base 300 and a height of 100, floors start at 212, 230, 248, 266 and 284, the last
        // ending 8 px above the base.
        while (wy < base - 10) {
            float wx = x + 8;
            while (wx < x + tw - 10) {
                // One draw is spent per window, lit or not, so changing litShare leaves the
                // towers' sizes and places as they were.
                if (towers.Range(0.0f, 1.0f) < litShare) c.FillRoundRect(wx, wy, 6, 8, 1, window);
                wx += 14;
            }
            wy += 18;
        }
        x += tw + towers.Range(2.0f, 14.0f);
    }
}

}  // namespace AssetGen::Scenery
