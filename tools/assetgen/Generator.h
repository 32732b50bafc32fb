#pragma once

#include "tools/assetgen/AssetJob.h"

#include <filesystem>
#include <vector>

namespace AssetGen {

// Runs the jobs on worker threads into `root` and writes root/manifest.json last; throws on the first failure.
void Generate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads);

}  // namespace AssetGen
