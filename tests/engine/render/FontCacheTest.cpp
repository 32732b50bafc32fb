#include "engine/render/FontCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/render/CountingFontSource.h"

namespace Engine {
namespace {

using Testing::CountingFontSource;

// Five 200-pixel lines fill a 1000-pixel budget; a sixth drops the one drawn longest ago, never one just drawn. Each
// line here is drawn in a frame of its own.
TEST(FontCache, KeepsItsPixelBudgetByDroppingTheLinesDrawnLongestAgo) {
    auto source = std::make_shared<CountingFontSource>();
    FontCache cache(source, 1000);
    const auto draw = [&cache](const std::string& line) {
        cache.StartFrame();
        return cache.Line(line, 10, false);
    };
    const auto first = draw("aa");
    for (const char* line : {"bb", "cc", "dd", "ee"}) draw(line);
    EXPECT_EQ(cache.Pixels(), 1000u);
    EXPECT_EQ(draw("aa"), first) << "kept, and now the line drawn last";

    draw("ff");
    EXPECT_EQ(cache.Size(), 5u);
    EXPECT_LE(cache.Pixels(), 1000u);
    draw("aa");
    draw("bb");
    EXPECT_EQ(source->renders["aa"], 1);
    EXPECT_EQ(source->renders["bb"], 2) << "the oldest line went and is rendered again";

    // A score that changes every swipe never grows the cache past its budget.
    for (int score = 0; score < 10'000; ++score) draw(std::to_string(score));
    EXPECT_LE(cache.Pixels(), 1000u);

    // A line bigger than the whole budget is still drawn, and kept alone until the next.
    const auto wide = draw(std::string(200, 'w'));
    ASSERT_TRUE(wide);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Line(std::string(200, 'w'), 10, false), wide);
}

// A frame with more text than the budget keeps all of it, so a screen at rest is not rendered anew every frame.
TEST(FontCache, KeepsEveryLineOfTheFrameBeingGathered) {
    auto source = std::make_shared<CountingFontSource>();
    FontCache cache(source, 1000);
    for (int frame = 0; frame < 3; ++frame) {
        cache.StartFrame();
        for (int line = 0; line < 10; ++line) cache.Line("line" + std::to_string(line), 10, false);
    }
    EXPECT_EQ(source->renders["line0"], 1);
    EXPECT_EQ(source->renders["line9"], 1);
    EXPECT_EQ(cache.Size(), 10u);

    cache.StartFrame();
    cache.Line("next", 10, false);
    EXPECT_LE(cache.Pixels(), 1000u) << "back within the budget once those lines are off screen";
}

TEST(FontCache, AsksTheSourceForEachLineHeightOnce) {
    auto source = std::make_shared<CountingFontSource>();
    FontCache cache(source);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.LineHeight(20, false), 22);
        EXPECT_EQ(cache.LineHeight(20, true), 22);
    }
    EXPECT_EQ(source->heightQueries, 2);
    EXPECT_EQ(cache.LineHeight(0, false), 0);
}

}  // namespace
}  // namespace Engine
