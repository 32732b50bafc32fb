#include "tools/assetgen/Generator.h"

#include "tools/assetgen/BuildingStyles.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace AssetGen {

void Generate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads) {
    for (const AssetJob& job : jobs) {
        std::filesystem::create_directories((root / job.path).parent_path());
    }
    std::vector<AssetInfo> infos(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                infos[i] = jobs[i].make(root / jobs[i].path);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) {
        pool.emplace_back(worker);
    }
    for (std::thread& t : pool) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }

    nlohmann::ordered_json manifest;
    manifest["unitSize"] = UnitSize;
    manifest["unitFootprintCentreY"] = FootprintCentreY;
    manifest["files"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        nlohmann::ordered_json entry;
        entry["name"] = jobs[i].name;
        entry["path"] = jobs[i].path;
        entry["kind"] = jobs[i].kind;
        if (jobs[i].kind == "sprite") {
            entry["width"] = infos[i].width;
            entry["height"] = infos[i].height;
        } else {
            entry["seconds"] = infos[i].seconds;
        }
        manifest["files"].push_back(entry);
    }
    // Written through a temporary name so that an interrupted run never leaves a manifest that looks complete.
    const std::filesystem::path temp = root / "manifest.json.part";
    {
        std::ofstream out(temp);
        out << manifest.dump(1) << '\n';
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, root / "manifest.json");
}

}  // namespace AssetGen
