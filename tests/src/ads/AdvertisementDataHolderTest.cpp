/*
 * Checks how long bought ad-free time lasts, using one stored end in milliseconds and a clock that
 * the test sets. The value 0 means no period and -1 a period without end. Launch makes a holder
 * from the fixture's store as a game start would, so a later launch sees what an earlier one
 * saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "src/ads/AdvertisementDataHolder.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::AdsSystem {
namespace {

constexpr std::int64_t Day = AdvertisementDataHolder::OneDayMs;
constexpr std::int64_t Now = 1'798'000'000'000;  // a morning in December 2026

class AdvertisementDataHolderTest : public SaveTest::HolderFixture {
protected:
    // The holder as a start of the game makes it, reading the clock the test sets.
    std::unique_ptr<AdvertisementDataHolder> Launch() {
        Relaunch();
        // The clock reads _now through this at every call, so moving _now also affects a holder
        // that already exists.
        auto holder = std::make_unique<AdvertisementDataHolder>(_store.Provider, Registry(), std::string{},
                                                                [this] { return _now; });
        holder->EnsureLoaded();
        return holder;
    }

    std::int64_t _now = Now;
};

TEST_F(AdvertisementDataHolderTest, AdsAreOffStrictlyBeforeTheEndOrWithoutEnd) {
    struct Case {
        std::int64_t stored;
        bool disabled;
    };
    auto holder = Launch();
    // The end itself no longer counts: Now gives false and Now + 1 gives true.
    for (const Case c : {Case{0, false}, Case{Now - 1, false}, Case{Now, false}, Case{Now + 1, true}, Case{-1, true}}) {
        holder->Data().dateOfActivate = c.stored;
        EXPECT_EQ(holder->IsDisableAds(), c.disabled) << c.stored - Now;
    }
}

TEST_F(AdvertisementDataHolderTest, ABoughtDayRunsFromTheLaterOfNowAndTheCurrentEnd) {
    struct Case {
        const char* name;
        std::int64_t stored;
        std::int64_t after;
    };
    for (const Case& c : {Case{"no period yet", 0, Now + Day}, Case{"a period that ended", Now - 5 * Day, Now + Day},
                          Case{"a running period", Now + 3600, Now + 3600 + Day}, Case{"without end", -1, -1}}) {
        // A new day is added to a running period, so an end at Now + 3600 moves to Now + 3600 +
        // Day and no paid time is lost. An endless period stays at -1.
        auto holder = Launch();
        holder->Data().dateOfActivate = c.stored;
        holder->DeactivateAdOneDay();
        EXPECT_EQ(holder->Data().dateOfActivate, c.after) << c.name;
    }
    auto holder = Launch();
    holder->Data().dateOfActivate = 0;
    holder->DeactivateAdOneDay();
    holder->DeactivateAdOneDay();
    EXPECT_EQ(holder->Data().dateOfActivate, Now + 2 * Day) << "two purchases in a row";
}

TEST_F(AdvertisementDataHolderTest, ABoughtDaySurvivesARestartAndEndsOnTime) {
    {
        auto holder = Launch();
        EXPECT_FALSE(holder->IsDisableAds());
        holder->DeactivateAdOneDay();
        // One frame runs before the holder is destroyed, so that the change reaches the file
        // compared below.
        Step();
    }
    EXPECT_EQ(PlainText("/AppData/AdvertisementSaveData2.data"),
              R"({"dateOfActivate":)" + std::to_string(Now + Day) + "}");
    _now = Now + Day - 1;
    EXPECT_TRUE(Launch()->IsDisableAds());
    _now = Now + Day;
    EXPECT_FALSE(Launch()->IsDisableAds());
}

TEST_F(AdvertisementDataHolderTest, ADamagedEndFarInTheFutureDoesNotWrapIntoThePast) {
    auto holder = Launch();
    // Adding a day to this value would overflow, so the result is held at INT64_MAX and the ads
    // stay off.
    holder->Data().dateOfActivate = INT64_MAX - 5;
    holder->DeactivateAdOneDay();
    EXPECT_EQ(holder->Data().dateOfActivate, INT64_MAX);
    EXPECT_TRUE(holder->IsDisableAds());
}

}  // namespace
}  // namespace Core::AdsSystem
