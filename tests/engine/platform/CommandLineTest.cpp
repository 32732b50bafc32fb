/*
 * Checks the command-line parser and its strict number readers. A parser is first told its flags
 * and values, then Parse reads the words and returns false with an error text at the first
 * problem. Has and Get read the result.
 */
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::CommandLine;

namespace {

CommandLine GameFlags() {
    CommandLine flags;
    flags.Value("--data-dir", "DIR", "where saves go").Flag("--headless", "no window").Value("--frames", "N", "frames");
    return flags;
}

// The program name goes in front because Parse expects argv as main receives it. The words are
// taken by value, so the caller's table is unchanged.
bool Parse(CommandLine& flags, std::vector<const char*> words) {
    words.insert(words.begin(), "isomerge");
    return flags.Parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, ReadsFlagsAndValuesInBothSpellings) {
    CommandLine flags = GameFlags();
    ASSERT_TRUE(Parse(flags, {"--headless", "--frames", "60", "--data-dir=/tmp/x"})) << flags.Error();
    EXPECT_TRUE(flags.Has("--headless"));
    EXPECT_EQ(flags.Get("--frames"), "60");
    EXPECT_EQ(flags.Get("--data-dir"), "/tmp/x");
    EXPECT_FALSE(flags.Get("--window").has_value());
}

TEST(CommandLine, ReportsTheFirstProblem) {
    const struct {
        std::vector<const char*> words;
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "option --frames needs a value N"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"frames"}, "unknown option 'frames'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case gets a new parser, so no earlier error or value carries over.
        CommandLine flags = GameFlags();
        EXPECT_FALSE(Parse(flags, c.words));
        EXPECT_EQ(flags.Error(), c.error);
    }
}

TEST(CommandLine, ParsesCountsAndSizesStrictly) {
    EXPECT_EQ(CommandLine::ParseCount("60"), 60);
    EXPECT_EQ(CommandLine::ParseCount("0"), 0);
    // The last entry does not fit a 32-bit int, and "1e3" is refused rather than read as 1.
    for (const char* bad : {"", "-1", "6x", "1e3", "99999999999"}) EXPECT_FALSE(CommandLine::ParseCount(bad)) << bad;
    EXPECT_EQ(CommandLine::ParseFraction("0"), 0.0);
    EXPECT_EQ(CommandLine::ParseFraction("0.25"), 0.25);
    EXPECT_EQ(CommandLine::ParseFraction("1"), 1.0);
    // "nan" needs care: it compares false with both 0 and 1, so a test for being outside the range
    // would let it through.
    for (const char* bad : {"", "-0.1", "1.5", "half", "0.5x", "nan"})
        EXPECT_FALSE(CommandLine::ParseFraction(bad)) << bad;
    // Stops the test on an empty result, as the next line dereferences it.
    ASSERT_TRUE(CommandLine::ParseSize("720x1280"));
    EXPECT_EQ(CommandLine::ParseSize("720x1280")->y, 1280);
    // "0x100" is a size of zero width here, not a hexadecimal number.
    for (const char* bad : {"720", "0x100", "x", "720x", "7 20x1"}) EXPECT_FALSE(CommandLine::ParseSize(bad)) << bad;
}

}  // namespace
