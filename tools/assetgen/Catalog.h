/*
 * Declares the builder of the job list that main hands to Refresh, and the per-group functions
 * that extend such a list in place. The menu, scene, mission and music ones append at the end, so
 * call order sets list order.
 */
#pragma once

#include "tools/assetgen/AssetJob.h"

#include <vector>

namespace AssetGen {

// Every file the generator writes, in manifest order.
std::vector<AssetJob> BuildCatalog();

void AddUnitSprites(std::vector<AssetJob>& jobs);
void AddBoardSprites(std::vector<AssetJob>& jobs);
void AddInterfaceSprites(std::vector<AssetJob>& jobs);
void AddIconSprites(std::vector<AssetJob>& jobs);
void AddMenuSprites(std::vector<AssetJob>& jobs);
void AddGameSceneSprites(std::vector<AssetJob>& jobs);
void AddAdSprites(std::vector<AssetJob>& jobs);
void AddShopSprites(std::vector<AssetJob>& jobs);
void AddMissionSprites(std::vector<AssetJob>& jobs);
void AddMissionBoardSprites(std::vector<AssetJob>& jobs);
void AddSounds(std::vector<AssetJob>& jobs);
void AddMusic(std::vector<AssetJob>& jobs);

}  // namespace AssetGen
