/*
 * Gathers the whole job list by passing one vector through the Add functions in a fixed order.
 */
#include "tools/assetgen/Catalog.h"

namespace AssetGen {

std::vector<AssetJob> BuildCatalog() {
    std::vector<AssetJob> jobs;
    AddUnitSprites(jobs);
    AddBoardSprites(jobs);
    AddInterfaceSprites(jobs);
    AddMissionSprites(jobs);
    AddMissionBoardSprites(jobs);
    AddSounds(jobs);
    AddMusic(jobs);
    return jobs;
}

}  // namespace AssetGen
