/*
 * Command-line entry to the mission check: it reads the flags, settles the seed count and the
 * file, and hands both to MissionCheck::Run. The exit code is 0 when the check passes, 1 when it
 * does not and 2 when the command line itself is wrong.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Resources.h"
#include "tools/missioncheck/MissionCheck.h"

// missioncheck [--file FILE] [--seeds N]: checks the game's mission list, or the list or mission file given.
int main(int argc, char** argv) {
    Engine::CommandLine flags;
    flags.Flag("--help", "show this help and exit")
        .Value("--file", "FILE", "a mission list or one mission file (default: the game's mission list)")
        .Value("--seeds", "N", "play each mission on seeds 1 to N (default 20)");
    if (!flags.Parse(argc, argv)) {
        std::fprintf(stderr, "missioncheck: %s\n", flags.Error().c_str());
        return 2;
    }
    // Help is answered before the values are looked at, so once the flags parse, a seed count out
    // of range does not get in its way.
    if (flags.Has("--help")) {
        std::fputs(flags.Usage("missioncheck").c_str(), stdout);
        return 0;
    }
    int seeds = Tools::MissionCheck::MissionCheck::DefaultSeeds;
    if (auto text = flags.Get("--seeds")) {
        const auto count = Engine::CommandLine::ParseCount(*text);
        // The missing result is tested first because the comparisons read through it. Run checks
        // the same range, but stopping here gives exit code 2 instead of 1.
        if (!count || *count < 1 || *count > Tools::MissionCheck::MissionCheck::MaxSeeds) {
            std::fprintf(stderr, "missioncheck: --seeds needs a whole number from 1 to %d, not '%s'\n",
                         Tools::MissionCheck::MissionCheck::MaxSeeds, text->c_str());
            return 2;
        }
        seeds = *count;
    }
    std::filesystem::path file;
    if (auto given = flags.Get("--file")) {
        if (given->empty()) {
            std::fprintf(stderr, "missioncheck: --file needs a file\n");
            return 2;
        }
        file = *given;
    } else {
        file = Engine::Resources::PathOf("Missions/MissionList.json");
    }
    return Tools::MissionCheck::MissionCheck::Run(file, seeds, std::cout, std::cerr) ? 0 : 1;
}
