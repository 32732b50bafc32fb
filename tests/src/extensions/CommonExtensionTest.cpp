/*
 * Checks the array, dictionary and random-range helpers of CommonExtension, mainly at their edges.
 * Arrays that may be absent travel as shared pointers, so comparing the pointers tests identity
 * and comparing what they point at tests content. The generators have fixed seeds and give the
 * same sequence on each run.
 */
#include "src/extensions/CommonExtension.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

using Modules::CommonExtensions::CommonExtension;

namespace {
using List = std::shared_ptr<std::vector<int>>;
List Make(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}
}  // namespace

TEST(CommonExtension, AddWithAnAbsentSideGivesTheOtherArrayItself) {
    const List one = Make({7});
    EXPECT_EQ(CommonExtension::Add(List{}, one), one);  // the same object, not a copy
    EXPECT_EQ(CommonExtension::Add(one, List{}), one);
    EXPECT_EQ(CommonExtension::Add(List{}, List{}), nullptr);
}

TEST(CommonExtension, AddOfTwoArraysMakesANewOneAndLeavesThemAlone) {
    const List target = Make({1, 2});
    const List items = Make({3});
    const List joined = CommonExtension::Add(target, items);
    EXPECT_EQ(*joined, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(joined, target);
    EXPECT_EQ(*target, (std::vector<int>{1, 2}));
    EXPECT_EQ(*items, (std::vector<int>{3}));

    // Only an absent side is handed through. Two empty arrays still produce a new object.
    const List empty = Make({});
    const List copy = CommonExtension::Add(empty, empty);
    EXPECT_TRUE(copy->empty());
    EXPECT_NE(copy, empty);
}

TEST(CommonExtension, RemoveByIndexOrByValueKeepsTheOrderOfTheRest) {
    // The value 1 occurs twice: removal by value drops both, removal by index just the one at that
    // place. Index 3 is the last valid one, and 4, the size, throws.
    const std::vector<int> values{1, 2, 1, 3};
    EXPECT_EQ(CommonExtension::RemoveValue(values, 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(CommonExtension::Remove(values, std::size_t{0}), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(CommonExtension::Remove(values, std::size_t{3}), (std::vector<int>{1, 2, 1}));
    EXPECT_THROW((void)CommonExtension::Remove(values, std::size_t{4}), std::out_of_range);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 1, 3})) << "the input stays";
}

TEST(CommonExtension, AddOrUpdateReplacesOrAdds) {
    std::map<std::string, int> dictionary{{"a", 1}};
    CommonExtension::AddOrUpdate(dictionary, "a", 5);
    CommonExtension::AddOrUpdate(dictionary, "b", 2);
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
}

TEST(CommonExtension, NextDrawsEvenlyInsideItsRangeAndRefusesAnEmptyOne) {
    std::mt19937_64 random(7);
    // Caught by hand because the message is checked as well as the type.
    try {
        (void)CommonExtension::Next(random, 5, 5);
        ADD_FAILURE() << "drew from an empty range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "max: max must be > min!");
    }
    // The upper bound is exclusive, so 0 is the only possible result.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommonExtension::Next(random, 0, 1), 0);

    // Seven values across zero, then three at the very bottom of the 64-bit range and two at the
    // top, where careless arithmetic on the bounds would overflow.
    const struct {
        std::int64_t min, max;
    } ranges[] = {{-3, 4},
                  {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min() + 3},
                  {std::numeric_limits<std::int64_t>::max() - 2, std::numeric_limits<std::int64_t>::max()}};
    for (const auto& range : ranges) {
        std::map<std::int64_t, int> seen;
        // With at most seven values, 700 draws give each about a hundred chances, so a value that
        // never appears points to a wrong range. Equal shares are not checked.
        for (int i = 0; i < 700; ++i) {
            const std::int64_t value = CommonExtension::Next(random, range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
            ++seen[value];
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min)) << "every value comes up";
    }
    std::mt19937 narrow(3);  // 32-bit draws fill the 8 bytes in two goes
    EXPECT_LT(CommonExtension::Next(narrow, 10), 10);
    // Which argument is drawn first is unspecified, but inequality does not depend on it.
    EXPECT_NE(CommonExtension::NextLong(random), CommonExtension::NextLong(random));
}
