/*
 * Pins down how ComparisonHelper compares sequences that may be null and how it folds them into a
 * hash. Elements take part through their own equality and hash, which the Keyed record makes
 * visible. An empty list hashes to 1, while a null list or a null element is an error.
 */
#include "src/extensions/ComparisonHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using Modules::CommonExtensions::ComparisonHelper;

namespace {
using List = std::shared_ptr<std::vector<int>>;
List Make(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

// Equal by its key only: the comparison must use the element's own equality, not its bytes.
struct Keyed {
    int key;
    int note;
    bool operator==(const Keyed& other) const { return key == other.key; }
    // Differs from the key itself, so the expected hash shows that this method was used.
    int GetHashCode() const { return key * 10; }
};
}  // namespace

TEST(ComparisonHelper, SafeSequenceEqualTreatsAbsentAndEmptyApart) {
    struct Case {
        const char* name;
        List a;
        List b;
        bool equal;
    };
    const Case cases[] = {
        {"both absent", nullptr, nullptr, true},
        {"both empty", Make({}), Make({}), true},
        {"empty and absent", Make({}), nullptr, false},
        {"absent and empty", nullptr, Make({}), false},
        {"same elements", Make({1, 2}), Make({1, 2}), true},
        {"other order", Make({1, 2}), Make({2, 1}), false},
        {"longer", Make({1, 2}), Make({1, 2, 3}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComparisonHelper::SafeSequenceEqual(c.a, c.b), c.equal);
        // The overload taking vectors has no way to express absence, so it is tried only when both
        // lists exist, and must agree with the pointer version.
        if (c.a && c.b) {
            EXPECT_EQ(ComparisonHelper::SafeSequenceEqual(*c.a, *c.b), c.equal);
        }
    }
}

TEST(ComparisonHelper, SafeSequenceEqualUsesTheElementsOwnEquality) {
    const std::vector<Keyed> a{{1, 100}, {2, 200}};
    // The notes differ from those in the first list on purpose; equality must ignore them.
    const std::vector<Keyed> b{{1, 7}, {2, 8}};
    const std::vector<Keyed> c{{1, 100}, {3, 200}};
    EXPECT_TRUE(ComparisonHelper::SafeSequenceEqual(a, b));
    EXPECT_FALSE(ComparisonHelper::SafeSequenceEqual(a, c));
}

TEST(ComparisonHelper, ToHashCodeFoldsBy397WithWrapAround) {
    EXPECT_EQ(ComparisonHelper::ToHashCode(std::vector<int>{}), 1);
    // The fold starts at 1, multiplies by 397, then XORs the element: 397 ^ 1 is 396, 396 * 397 is
    // 157212, and XOR 2 gives 157214.
    EXPECT_EQ(ComparisonHelper::ToHashCode(std::vector<int>{1, 2}), ((1 * 397) ^ 1) * 397 ^ 2);
    EXPECT_EQ(ComparisonHelper::ToHashCode(std::vector<Keyed>{{1, 0}, {2, 0}}), ((1 * 397) ^ 10) * 397 ^ 20);

    const std::vector<int> large{2'000'000'000, -5, 123'456'789, 42};
    // Held in 64 bits so the multiplication cannot overflow a signed type. The casts then keep the
    // low 32 bits, which is the wrap-around expected of the helper.
    std::int64_t expected = 1;
    for (const int element : large)
        expected =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(expected * 397) ^ static_cast<std::uint32_t>(element));
    EXPECT_EQ(ComparisonHelper::ToHashCode(large), expected);
}

TEST(ComparisonHelper, ToHashCodeOfSomethingAbsentIsAnError) {
    EXPECT_THROW(ComparisonHelper::ToHashCode(List{}), std::invalid_argument);
    // A valid element comes first, so the null one must be noticed in the middle of the fold.
    const std::vector<std::shared_ptr<int>> withHole{std::make_shared<int>(1), nullptr};
    EXPECT_THROW(ComparisonHelper::ToHashCode(withHole), std::invalid_argument);
}
