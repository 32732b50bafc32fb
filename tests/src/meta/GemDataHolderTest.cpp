/*
 * Checks the gem balance: its starting amount, taking and adding, the notices to listeners, and
 * saving across a launch. The fixture makes a wallet and notes every balance it announces, so a
 * test can tell a refused change from one that took place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "src/meta/GemDataHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::Gem {
namespace {

class GemDataHolderTest : public SaveTest::HolderFixture {
protected:
    GemDataHolderTest() {
        _listening = _wallet->UpdateGemBalance.Subscribe([this](int balance) { _told.push_back(balance); });
    }

    std::unique_ptr<GemDataHolder> _wallet = Make<GemDataHolder>();
    std::vector<int> _told;
    // Declared last so that it is released first, before the list its callback writes to.
    Engine::ScopedSubscription _listening;
};

TEST_F(GemDataHolderTest, ANewPlayerHas110GemsSavedAsAmount) {
    EXPECT_EQ(_wallet->AmountGems(), 110);
    Step();
    EXPECT_EQ(PlainText("/AppData/GemSaveData1.data"), R"({"Amount":110})");
}

TEST_F(GemDataHolderTest, TakingMoreThanTheBalanceTakesNothingAndTellsNothing) {
    EXPECT_FALSE(_wallet->CanTakeGems(200));
    _wallet->TakeGems(200);
    EXPECT_EQ(_wallet->AmountGems(), 110);
    EXPECT_TRUE(_told.empty());
    EXPECT_TRUE(_wallet->CanTakeGems(110));
    _wallet->TakeGems(110);
    EXPECT_EQ(_wallet->AmountGems(), 0);
    EXPECT_EQ(_told, std::vector<int>{0});
}

TEST_F(GemDataHolderTest, AddingTellsTheNewBalanceAndANegativeAmountMayGoBelowZero) {
    _wallet->AddGems(40);
    // From 110 the balance goes to 150 and then to -50.
    _wallet->AddGems(-200);
    EXPECT_EQ(_told, (std::vector<int>{150, -50}));
    _wallet->AddGems(INT_MAX);
    // The first INT_MAX still fits on top of -50; this one would overflow.
    _wallet->AddGems(INT_MAX);
    EXPECT_EQ(_wallet->AmountGems(), INT_MAX) << "held at the top instead of wrapping to a debt";
}

TEST_F(GemDataHolderTest, TheBalanceIsSavedAtTheNextFrameAndComesBackAtTheNextLaunch) {
    _wallet->TakeGems(60);
    Step();
    // The old wallet goes before the relaunch, so the 50 can only come from the save.
    _wallet.reset();
    Relaunch();
    EXPECT_EQ(Make<GemDataHolder>()->AmountGems(), 50);
}

}  // namespace
}  // namespace Core::Gem
