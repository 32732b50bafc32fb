#include <algorithm>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/SpriteJob.h"

namespace AssetGen {
namespace {

// The block a mission board stands on, in greys for the collection's colour to tint: a lit top the size of the
// board's diamond (scaled by the scene) and two shaded sides that fade out as they run down.
void BoardCube(Canvas& c) {
    const float w = 110, top = 55, h = 254;
    const float cx = w / 2, cy = 28;
    const Vec2 left{0, cy}, right{w, cy}, front{cx, cy + top / 2}, back{cx, cy - top / 2};
    const auto side = [h](Rgba grey) {
        return [h, grey](float, float y) { return grey.WithAlpha(std::clamp((h - y) / (h * 0.45f), 0.0f, 1.0f)); };
    };
    c.FillPolygon({left, front, {cx, h}, {0, h}}, side(Rgba::Hex(0xD8D8D8)));
    c.FillPolygon({front, right, {w, h}, {cx, h}}, side(Rgba::Hex(0xB4B4B4)));
    c.FillPolygon({left, back, right, front},
                  [&](float, float y) { return Rgba::Hex(0xFFFFFF).Scaled(1.0f - 0.08f * (y - back.y) / top); });
    c.StrokeLine(left, front, 1.5f, Rgba::Hex(0xFFFFFF, 0.8f));
    c.StrokeLine(front, right, 1.5f, Rgba::Hex(0xFFFFFF, 0.8f));
}

}  // namespace

void AddMissionBoardSprites(std::vector<AssetJob>& jobs) {
    jobs.push_back(SpriteJob("Tile.MissionCube", "sprites/tiles/Cube.png", 110, 256, BoardCube));
}

}  // namespace AssetGen
