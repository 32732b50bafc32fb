/*
 * Turns a style and a level into a drawn building. The canvas overload sets up a painter for one
 * unit picture and passes it to the painter overload, whose switch picks the drawing function of
 * that style.
 */
#include "tools/assetgen/BuildingStyles.h"

#include "tools/assetgen/IsoPainter.h"

namespace AssetGen {

std::string_view StyleName(CollectionStyle style) {
    switch (style) {
        case CollectionStyle::Default:
            return "Default";
        case CollectionStyle::London:
            return "London";
        case CollectionStyle::SkyHouse:
            return "SkyHouse";
        case CollectionStyle::Holland:
            return "Holland";
        case CollectionStyle::NewYork90:
            return "NewYork90";
    }
    // Reached only by a value outside the enumerators, which takes the Default name here but draws
    // nothing in DrawBuilding.
    return "Default";
}

void DrawBuilding(Canvas& canvas, CollectionStyle style, int level) {
    // The footprint centre lands at (128, 192), 64 pixels below the picture's middle, and one tile
    // spans all 256 pixels.
    IsoPainter painter(canvas, UnitSize / 2.0f, FootprintCentreY, static_cast<float>(UnitSize));
    DrawBuilding(painter, style, level);
}

void DrawBuilding(IsoPainter& painter, CollectionStyle style, int level) {
    switch (style) {
        case CollectionStyle::Default:
            DrawDefaultHouse(painter, level);
            break;
        case CollectionStyle::London:
            DrawLondonHouse(painter, level);
            break;
        case CollectionStyle::SkyHouse:
            DrawSkyHouseTower(painter, level);
            break;
        case CollectionStyle::Holland:
            DrawHollandHouse(painter, level);
            break;
        case CollectionStyle::NewYork90:
            DrawNewYorkBuilding(painter, level);
            break;
    }
}

}  // namespace AssetGen
