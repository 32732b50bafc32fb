#pragma once

#include "tools/assetgen/Canvas.h"

#include <array>
#include <string_view>

namespace AssetGen {

class IsoPainter;

enum class CollectionStyle { Default, London, SkyHouse, Holland, NewYork90 };

inline constexpr std::array<CollectionStyle, 5> AllStyles = {CollectionStyle::Default, CollectionStyle::London,
                                                             CollectionStyle::SkyHouse, CollectionStyle::Holland,
                                                             CollectionStyle::NewYork90};
// Unit values run 2^1 .. 2^MaxLevel.
inline constexpr int MaxLevel = 17;
// Unit pictures are square; the footprint's centre stands this far below the picture's centre.
inline constexpr int UnitSize = 256;
inline constexpr float FootprintCentreY = 192.0f;

std::string_view StyleName(CollectionStyle style);

// Draws the building of value 2^level (level 1..MaxLevel) in a style onto a UnitSize canvas.
void DrawBuilding(Canvas& canvas, CollectionStyle style, int level);
// The same building on a cell of any painter (its centre and tile width), to group several in one picture.
void DrawBuilding(IsoPainter& painter, CollectionStyle style, int level);

void DrawDefaultHouse(IsoPainter& painter, int level);
void DrawLondonHouse(IsoPainter& painter, int level);
void DrawSkyHouseTower(IsoPainter& painter, int level);
void DrawHollandHouse(IsoPainter& painter, int level);
void DrawNewYorkBuilding(IsoPainter& painter, int level);

}  // namespace AssetGen
