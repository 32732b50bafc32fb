#pragma once

#include <filesystem>
#include <iosfwd>

namespace Tools::MissionCheck {

// The designer's check: reads a mission list (or one mission file), checks every definition, then lets the bot
// play each sound one on a number of seeds. The table goes to out, each fault to err as "file: mission: rule".
class MissionCheck {
public:
    static constexpr int DefaultSeeds = 20;

    // True when every definition is sound and the bot won each mission at least once.
    static bool Run(const std::filesystem::path& file, int seeds, std::ostream& out, std::ostream& err);
};

}  // namespace Tools::MissionCheck
