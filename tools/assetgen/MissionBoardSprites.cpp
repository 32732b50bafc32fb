#include <algorithm>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/SpriteJob.h"

namespace AssetGen {
namespace {

// The block a mission board stands on, in greys for the collection's colour to tint: a lit top the size of the
// board's diamond (scaled by the scene) and a slab of two shaded sides under it; the rest of the picture stays
// clear, so the board and its block take no more of the screen than they show.
void BoardCube(Canvas& c) {
    const float w = 110, top = 55, depth = 24;
    const float cx = w / 2, cy = 28;
    const Vec2 left{0, cy}, right{w, cy}, front{cx, cy + top / 2}, back{cx, cy - top / 2};
    const Vec2 leftLow{0, cy + depth}, rightLow{w, cy + depth}, frontLow{cx, cy + top / 2 + depth};
    // Darker as the sides run down, so the slab reads as lit from above.
    const auto side = [&](Rgba grey) {
        return [grey, cy, depth](float, float y) {
            return grey.Scaled(1.0f - 0.18f * std::clamp((y - cy) / (depth + 28), 0.0f, 1.0f));
        };
    };
    c.FillPolygon({left, front, frontLow, leftLow}, side(Rgba::Hex(0xD8D8D8)));
    c.FillPolygon({front, right, rightLow, frontLow}, side(Rgba::Hex(0xB4B4B4)));
    c.FillPolygon({left, back, right, front},
                  [&](float, float y) { return Rgba::Hex(0xFFFFFF).Scaled(1.0f - 0.08f * (y - back.y) / top); });
    c.StrokeLine(left, front, 1.5f, Rgba::Hex(0xFFFFFF, 0.8f));
    c.StrokeLine(front, right, 1.5f, Rgba::Hex(0xFFFFFF, 0.8f));
    c.StrokeLine(leftLow, frontLow, 1.2f, Rgba::Hex(0x8A8A8A, 0.9f));
    c.StrokeLine(frontLow, rightLow, 1.2f, Rgba::Hex(0x7A7A7A, 0.9f));
}

}  // namespace

void AddMissionBoardSprites(std::vector<AssetJob>& jobs) {
    jobs.push_back(SpriteJob("Tile.MissionCube", "sprites/tiles/Cube.png", 110, 256, BoardCube));
}

}  // namespace AssetGen
