#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/Resources.h"

namespace TestSupport {

// While it lives, the game's settings point the connectivity probe at a local port where nothing listens: the game
// is offline and no test reaches out of the machine. The settings go into the test's own data folder.
class OfflineProbe {
public:
    explicit OfflineProbe(const std::filesystem::path& dataDir) {
        const auto assets = dataDir / "assets";
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "settings.json") << R"({"connectivity": {"pingURL": "http://127.0.0.1:9/"}})";
        Engine::Resources::SetExtraFolder(assets);
    }
    ~OfflineProbe() { Engine::Resources::SetExtraFolder(std::nullopt); }
    OfflineProbe(const OfflineProbe&) = delete;
    OfflineProbe& operator=(const OfflineProbe&) = delete;
};

}  // namespace TestSupport
