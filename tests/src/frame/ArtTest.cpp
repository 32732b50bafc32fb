/*
 * Checks that a picture that cannot be found gives null on each request, while the error with its
 * path is logged only the first time.
 */
#include "src/frame/Art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace Core {
namespace {

TEST(Art, AMissingPictureIsNamedInTheLogOnce) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Art::Load("sprites/units/Nowhere/2.png"), nullptr);
    EXPECT_EQ(Art::Load("sprites/units/Nowhere/2.png"), nullptr);
    EXPECT_EQ(log.LinesAt(Engine::LogLevel::Error),
              (std::vector<std::string>{"Picture not found: sprites/units/Nowhere/2.png"}));
}

}  // namespace
}  // namespace Core
