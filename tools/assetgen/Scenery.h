#pragma once

#include <cstdint>

#include "tools/assetgen/Canvas.h"

namespace AssetGen {

// The pieces of the game's illustrated skies: the menu and the game scenes are painted from these, so they read as
// one town seen at different hours.
namespace Scenery {

// A sky falling from `top` through `middle` (at `split` of the height) to `low`.
void Sky(Canvas& c, Rgba top, Rgba middle, Rgba low, float split);
// `count` clouds of four puffs between `fromY` and `toY`, each puff `minSize` to `maxSize` across.
void Clouds(Canvas& c, std::uint32_t seed, int count, float fromY, float toY, float minSize, float maxSize,
            Rgba colour);
// A row of far towers standing on `base`, their windows lit in a lighter shade (or in `window` when given).
void Towers(Canvas& c, std::uint32_t seed, float base, float minHeight, float maxHeight, Rgba colour,
            float litShare = 0.35f);
void Towers(Canvas& c, std::uint32_t seed, float base, float minHeight, float maxHeight, Rgba colour, Rgba window,
            float litShare);

}  // namespace Scenery
}  // namespace AssetGen
