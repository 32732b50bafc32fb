/*
 * Runs the asset jobs and keeps the output folder in step with the job list. Refresh ties the
 * steps together: IsUpToDate compares the manifest on disk with the jobs, Generate runs them on
 * several threads if needed, and RemoveUnlisted then clears leftovers. The manifest marks a
 * finished run, so it is written only after all jobs have succeeded.
 */
#include "tools/assetgen/Generator.h"

#include "tools/assetgen/BuildingStyles.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace AssetGen {

void Generate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads) {
    // Folders are made before the threads start, so a job can count on its own being there.
    for (const AssetJob& job : jobs) {
        std::filesystem::create_directories((root / job.path).parent_path());
    }
    std::vector<AssetInfo> infos(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic counter gives each index to one thread only, so writing infos[i] needs no
        // lock. A failed job does not stop the others; the loop goes on to the next index.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception that left a thread function would end the program, so the first one
            // caught is kept and rethrown after the joins.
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
    // A count of 0, which std::thread::hardware_concurrency may return, still gets one worker;
    // without it no job would run.
    for (unsigned t = 0; t < std::max(1u, threads); ++t) {
        pool.emplace_back(worker);
    }
    // After the joins no worker is left, so failure and infos can be read without the lock.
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
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream out(temp);
        out << manifest.dump(1) << '\n';
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, root / "manifest.json");
}

bool IsUpToDate(const std::vector<AssetJob>& jobs, const std::filesystem::path& root,
                std::filesystem::file_time_type generatorTime) {
    namespace fs = std::filesystem;
    const fs::path manifestPath = root / "manifest.json";
    std::error_code error;
    // With the error argument a missing manifest is reported, not thrown, and simply counts as out
    // of date. A manifest as old as the generator still passes.
    const fs::file_time_type written = fs::last_write_time(manifestPath, error);
    if (error || written < generatorTime) {
        return false;
    }
    nlohmann::ordered_json manifest;
    try {
        std::ifstream in(manifestPath);
        manifest = nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    const auto files = manifest.find("files");
    if (files == manifest.end() || !files->is_array() || files->size() != jobs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const nlohmann::ordered_json& entry = (*files)[i];
        // Compared by position, and the output must still exist as a regular file; its contents
        // are not read.
        if (entry.value("name", "") != jobs[i].name || entry.value("path", "") != jobs[i].path ||
            entry.value("kind", "") != jobs[i].kind || !fs::is_regular_file(root / jobs[i].path, error)) {
            return false;
        }
    }
    return true;
}

void RemoveUnlisted(const std::vector<AssetJob>& jobs, const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::set<fs::path> listed;
    for (const AssetJob& job : jobs) {
        // Both sides of the later lookup are normalised, so a/./b and a/b count as the same file.
        listed.insert((root / job.path).lexically_normal());
    }
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        return;
    }
    // Only the kinds of file the generator writes: the folder is ours, but nothing else in it is taken.
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    // The walk only collects paths; deleting during it would leave open whether the iterator still
    // sees the removed entries.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
            continue;
        }
        const fs::path extension = entry.path().extension();
        // manifest.json matches none of these and stays, while a part file left by an interrupted
        // run goes.
        const bool ours = extension == ".png" || extension == ".wav" || entry.path().filename() == "manifest.json.part";
        if (ours && !listed.contains(entry.path().lexically_normal())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale) {
        fs::remove(file);
    }
    // Deepest first, so a folder emptied by its children goes too.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        // The walk lists a folder before its contents, so the reversed list meets children first.
        // Folders that were empty from the start go too, and one that cannot be removed is left
        // without an error.
        if (fs::is_empty(*folder, error)) {
            fs::remove(*folder, error);
        }
    }
}

bool Refresh(const std::vector<AssetJob>& jobs, const std::filesystem::path& root, unsigned threads,
             std::filesystem::file_time_type generatorTime) {
    const bool generate = !IsUpToDate(jobs, root, generatorTime);
    if (generate) {
        Generate(jobs, root, threads);
    }
    // Runs even when nothing was generated, so stray files still go. If Generate throws, this is
    // not reached and older files stay.
    RemoveUnlisted(jobs, root);
    return generate;
}

}  // namespace AssetGen
