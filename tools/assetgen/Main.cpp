#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generator.h"

#include <exception>
#include <iostream>
#include <thread>

// assetgen OUTPUT_DIR: draws every sprite and synthesizes every sound of the game into OUTPUT_DIR.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto jobs = AssetGen::BuildCatalog();
        AssetGen::Generate(jobs, argv[1], std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
        std::cout << "assetgen: " << jobs.size() << " files in " << argv[1] << '\n';
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
