/*
 * Queues one sprite job per style and level, then one for each special unit, with names and paths
 * built from the unit's value.
 */
#include "tools/assetgen/BoardSprites.h"
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/SpriteJob.h"

#include <string>

namespace AssetGen {

void AddUnitSprites(std::vector<AssetJob>& jobs) {
    for (CollectionStyle style : AllStyles) {
        const std::string styleName(StyleName(style));
        for (int level = 1; level <= MaxLevel; ++level) {
            // Values are powers of two: level 1 is 2, level 3 is 8.
            const std::string value = std::to_string(1 << level);
            // The lambda copies style and level, so it stays valid after the loops move on.
            jobs.push_back(SpriteJob("Unit." + styleName + "." + value,
                                     "sprites/units/" + styleName + "/" + value + ".png", UnitSize, UnitSize,
                                     [style, level](Canvas& c) { DrawBuilding(c, style, level); }));
        }
    }
    for (const SpecialUnit& special : SpecialUnits()) {
        const std::string value = std::to_string(special.value);
        jobs.push_back(SpriteJob("Unit.SpecialMechanic." + value, "sprites/units/SpecialMechanic/" + value + ".png",
                                 UnitSize, UnitSize, special.draw));
    }
}

}  // namespace AssetGen
