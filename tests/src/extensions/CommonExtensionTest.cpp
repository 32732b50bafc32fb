#include "src/extensions/CommonExtension.h"

#include <gtest/gtest.h>

using Modules::CommonExtensions::CommonExtension;

namespace {
using List = std::shared_ptr<std::vector<int>>;
List Make(std::vector<int> values) { return std::make_shared<std::vector<int>>(std::move(values)); }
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

    const List empty = Make({});
    const List copy = CommonExtension::Add(empty, empty);
    EXPECT_TRUE(copy->empty());
    EXPECT_NE(copy, empty);
}
