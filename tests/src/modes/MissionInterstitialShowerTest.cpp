/*
 * Checks by table whether a mission start wants an interstitial ad.
 */
#include <gtest/gtest.h>

#include "src/modes/MissionInterstitialShower.h"

namespace Core::Game::Mission {
namespace {

// countLaunch is the number of mission starts of the process before this one.
TEST(MissionInterstitialShower, TheRuleFollowsTheMissionNumberAndTheStartsOfTheProcess) {
    // In these rows missions below 5 never show one, 5 to 15 show one when the count divides by 3,
    // and from 16 on when it is even: at count 4, mission 10 shows none and mission 30 does.
    const struct {
        int mission;
        int count;
        bool shown;
    } cases[] = {
        {1, 0, false},  {4, 0, false}, {4, 6, false},  {4, 8, false},  {5, 0, true},   {10, 0, true},  {10, 1, false},
        {10, 2, false}, {10, 3, true}, {10, 4, false}, {10, 5, false}, {10, 6, true},  {15, 9, true},  {16, 0, true},
        {16, 1, false}, {16, 2, true}, {16, 3, false}, {30, 4, true},  {-1, 0, false}, {-1, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + " at " + std::to_string(c.count));
        EXPECT_EQ(MissionInterstitialShower::WantsInterstitial(c.count, c.mission), c.shown);
    }
}

}  // namespace
}  // namespace Core::Game::Mission
