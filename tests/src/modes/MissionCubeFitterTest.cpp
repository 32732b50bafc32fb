#include <gtest/gtest.h>

#include "src/modes/MissionCubeFitter.h"

namespace Core::Game::UI {
namespace {

// By the board's larger side: 3 to 6 have their own block; any other side takes the 4 x 4 one.
TEST(MissionCubeFitter, TheBlockFollowsTheBoardsLargerSide) {
    const struct {
        int side;
        float scale;
        float posY;
    } cases[] = {{3, 7.0f, -4.45f},  {4, 9.5f, -5.92f}, {5, 11.8f, -7.2f},
                 {6, 14.0f, -8.45f}, {7, 9.5f, -5.92f}, {2, 9.5f, -5.92f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const auto size = MissionCubeFitter::SizeFor(c.side);
        EXPECT_FLOAT_EQ(size.Scale, c.scale);
        EXPECT_FLOAT_EQ(size.PosY, c.posY);
    }
}

}  // namespace
}  // namespace Core::Game::UI
