/*
 * Gives the interface, sound and music job builders empty bodies that add no jobs.
 */
#include "tools/assetgen/BoardSprites.h"
#include "tools/assetgen/BuildingStyles.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/IsoPainter.h"
namespace AssetGen {
void AddInterfaceSprites(std::vector<AssetJob>&) {}
void AddSounds(std::vector<AssetJob>&) {}
void AddMusic(std::vector<AssetJob>&) {}
}
