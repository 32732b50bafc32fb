#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generator.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>

// assetgen OUTPUT_DIR: draws every sprite and synthesizes every sound of the game into OUTPUT_DIR, unless it holds
// them already, and removes the ones no longer made. The build runs it every time; an up-to-date folder costs a look.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto jobs = AssetGen::BuildCatalog();
        // A rebuilt generator may draw differently, so its own time stamps the folder.
        const auto generatorTime = std::filesystem::last_write_time(std::filesystem::read_symlink("/proc/self/exe"));
        const bool generated = AssetGen::Refresh(
            jobs, argv[1], std::max(1u, std::min(8u, std::thread::hardware_concurrency())), generatorTime);
        std::cout << "assetgen: " << jobs.size() << " files in " << argv[1] << (generated ? "" : ", up to date")
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
