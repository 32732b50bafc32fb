/*
 * Pins the limits between one, two and three stars in MissionStars::For, with cases on each
 * threshold and just above it.
 */
#include "src/modes/MissionStars.h"

#include <gtest/gtest.h>

#include <vector>

namespace Core::Game::Mission {
namespace {

using Limits = std::vector<MissionStars::Limit>;

TEST(MissionStars, TheMeanShareLeftGivesThreeAboveThreeTenthsTwoAboveOneTenthElseOne) {
    const struct {
        const char* why;
        // Each pair is what is left, then the whole: {12, 60} and {5, 20} are shares of 0.2 and
        // 0.25, and their mean of 0.225 earns two stars.
        Limits limits;
        int stars;
    } cases[] = {
        {"nothing spent", {{10, 10}}, 3},
        {"just above 0.3", {{31, 100}}, 3},
        {"exactly 0.3 is not above it", {{3, 10}}, 2},
        {"0.3 over a time limit", {{18, 60}}, 2},
        {"just above 0.1", {{11, 100}}, 2},
        {"exactly 0.1 is not above it", {{1, 10}}, 1},
        {"all spent", {{0, 10}}, 1},
        {"the mean of 0.2 and 0.25", {{12, 60}, {5, 20}}, 2},
        {"the mean of 0.5 and 0.1 is exactly 0.3", {{5, 10}, {1, 10}}, 2},
        {"the mean of 1.0 and 0.0", {{20, 20}, {0, 60}}, 3},
        {"no limit", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MissionStars::For(c.limits), c.stars);
    }
}

}  // namespace
}  // namespace Core::Game::Mission
