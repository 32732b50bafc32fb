#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace Tools::MissionCheck {

// The designer's check: reads a mission list (or one mission file), checks every definition, then lets the bot
// play each sound one on a number of seeds. The table goes to out, each fault to err as "file: mission: rule".
// A list is also held to the ramp's rules: the first missions teach, so the bot wins each of them often; no mission
// is a wall; and none is much harder than the one before it.
class MissionCheck {
public:
    static constexpr int DefaultSeeds = 20;
    // More seeds tell little more about a mission and only make the check slower.
    static constexpr int MaxSeeds = 100;

    struct Ramp {
        static constexpr int EasyMissions = 10;
        static constexpr double EasyWinRate = 80.0;
        static constexpr double LowestWinRate = 30.0;
        static constexpr double LargestStep = 40.0;
    };

    // One played mission of a list, for the ramp's rules.
    struct RampRow {
        int number = 0;  // its place in the list, from 1
        std::string name;
        double rate = 0.0;  // percent of the seeds won
        bool won = false;   // on some seed; a mission won on none has its own fault and stays out of the ramp
    };
    struct RampVerdict {
        std::vector<std::pair<std::size_t, std::string>> faults;  // the row, and the rule it breaks
        std::string figures;                                      // the line that sums the ramp up
    };
    static RampVerdict JudgeRamp(const std::vector<RampRow>& rows);

    // True when every definition is sound, the bot won each mission at least once and a list keeps to the ramp.
    static bool Run(const std::filesystem::path& file, int seeds, std::ostream& out, std::ostream& err);
};

}  // namespace Tools::MissionCheck
