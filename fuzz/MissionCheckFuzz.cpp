#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "tools/missioncheck/MissionCheck.h"

// The mission check on any bytes, as one mission file or as a mission list: it must end soon without a crash, a
// leak or undefined behaviour, whatever the file holds. The input stands in a folder beside the real missions, so
// a list can name them as the game's own list does.
namespace {

// Made once per process and taken away when it ends.
struct Scratch {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("missioncheck-fuzz-" + std::to_string(::getpid()));
    ~Scratch() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
};

const std::filesystem::path& Folder() {
    static const Scratch scratch;
    static const std::filesystem::path folder = [] {
        auto missions = scratch.root / "Missions";
        std::filesystem::create_directories(missions);
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ISOMERGE_SOURCE_ASSETS) / "Missions", error))
            if (entry.is_regular_file())
                std::filesystem::create_symlink(entry.path(), missions / entry.path().filename(), error);
        return missions;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = Folder() / "FuzzInput.json";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream out;
    std::ostringstream err;
    // Two seeds keep the runs many; what may end a run late is bounded by the definition, not by the seeds.
    Tools::MissionCheck::MissionCheck::Run(input, 2, out, err);
    return 0;
}
