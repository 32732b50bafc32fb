#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace AssetGen {

// What a generated file turned out to be, for the manifest.
struct AssetInfo {
    int width = 0;
    int height = 0;
    double seconds = 0;
};

// One file to generate: its logical name, its path under the output folder and the code that makes it.
struct AssetJob {
    std::string name;
    std::string path;
    std::string kind;  // "sprite", "sound" or "music"
    std::function<AssetInfo(const std::filesystem::path& file)> make;
};

}  // namespace AssetGen
