/*
 * Drives the static GameAnalytics calls through start, sending, reading back and shutdown, with
 * the events file in the test host's data folder. The started state belongs to the whole process
 * and not to an object, so the fixture shuts it down after each test. RecordedEvents is called
 * with no flush before it and must still include the events sent just before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/analytics/GameAnalytics.h"
#include "support/TestHost.h"

namespace Engine::Analytics {
namespace {

using Testing::TestHost;

class GameAnalyticsTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the shutdown can still write
    // while _host exists. It also runs when an ASSERT leaves a test early.
    ~GameAnalyticsTest() override { GameAnalytics::Shutdown(); }
    TestHost _host;
};

TEST_F(GameAnalyticsTest, KeepsEveryCallInTheDataFoldersEventsFile) {
    GameAnalytics::Initialize();
    GameAnalytics::NewDesignEvent("Show:Window:Setting");
    GameAnalytics::NewDesignEvent("Use:Booster:Undo", 1.5);
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Missions", "1");
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Missions", "1", {{"Stars", std::int64_t{3}}});
    // The extra name becomes a third level and the number becomes the event's value, which is read
    // back below as a 64-bit integer although a plain int is passed.
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "Missions", "2", "Duration", 40);

    EXPECT_EQ(GameAnalytics::FilePath(), _host.DataDir() / GameAnalytics::FileName);
    const auto events = GameAnalytics::RecordedEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].category, EventCategory::Design);
    EXPECT_EQ(events[0].id, "Show:Window:Setting");
    // An event sent without a number has no value at all, which is not the same as a value of
    // zero.
    EXPECT_FALSE(events[0].value);
    EXPECT_EQ(events[1].value, FieldValue{1.5});
    EXPECT_EQ(events[2].category, EventCategory::Progression);
    EXPECT_EQ(events[2].status, ProgressionStatus::Start);
    EXPECT_EQ(events[2].levels, (std::vector<std::string>{"Missions", "1"}));
    EXPECT_EQ(events[3].status, ProgressionStatus::Complete);
    EXPECT_EQ(events[3].fields, (CustomFields{{"Stars", std::int64_t{3}}}));
    EXPECT_EQ(events[4].status, ProgressionStatus::Fail);
    EXPECT_EQ(events[4].levels, (std::vector<std::string>{"Missions", "2", "Duration"}));
    EXPECT_EQ(events[4].value, FieldValue{std::int64_t{40}});
}

TEST_F(GameAnalyticsTest, DropsEventsBeforeItStartsWithOneWarning) {
    GameAnalytics::NewDesignEvent("Early:1");
    GameAnalytics::NewDesignEvent("Early:2");
    EXPECT_EQ(_host.Log().LinesAt(LogLevel::Warning).size(), 1u);

    GameAnalytics::Initialize();
    GameAnalytics::NewDesignEvent("Started");
    const auto events = GameAnalytics::RecordedEvents();
    // The early events are gone for good: they are not held back and written once Initialize is
    // called.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, "Started");
}

// A later run adds to what an earlier one kept; a shut-down loses nothing that was sent.
TEST_F(GameAnalyticsTest, ShutdownWritesWhatWaitsAndALaterRunAppends) {
    GameAnalytics::Initialize();
    GameAnalytics::NewDesignEvent("FirstRun");
    GameAnalytics::Shutdown();
    EXPECT_FALSE(GameAnalytics::IsInitialized());
    GameAnalytics::Initialize();
    GameAnalytics::Initialize();  // started once only
    GameAnalytics::NewDesignEvent("SecondRun");

    // Both runs use the same file, so the first run's event comes back too, ahead of the second's.
    const auto events = GameAnalytics::RecordedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "FirstRun");
    EXPECT_EQ(events[1].id, "SecondRun");
}

}  // namespace
}  // namespace Engine::Analytics
