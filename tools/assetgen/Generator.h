#pragma once

#include "tools/assetgen/AssetJob.h"

#include <filesystem>
#include <vector>

namespace AssetGen {

// Runs the jobs on worker threads into `root` and writes root/manifest.json last; throws on the first failure.
void Generate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads);

// True when root/manifest.json lists exactly these jobs, is no older than the generator that would write them, and
// every file it lists is there.
bool IsUpToDate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root,
                std::filesystem::file_time_type generatorTime);

// Deletes the pictures and sounds under root that no job makes (left by an older catalog), and folders left empty.
void RemoveUnlisted(const std::vector<AssetJob>& jobs, const std::filesystem::path& root);

// What the build runs: generates unless root is up to date, then removes what no job makes. True when it generated.
bool Refresh(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads,
             std::filesystem::file_time_type generatorTime);

}  // namespace AssetGen
