/*
 * Checks how mission starts, completions and failures become progression events. All three name
 * the mission as the level path "Missions" and its number, but the results travel differently: a
 * completion adds them to the custom fields, while a failure sends its duration as the event's
 * value. A completion whose limits already use an added field's name is refused before anything is
 * recorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/analytics/GameAnalytics.h"
#include "src/analytics/ProgressAnalytics.h"
#include "support/AnalyticsHost.h"

namespace Analytics {
namespace {

using Engine::Analytics::CustomFields;
using Engine::Analytics::EventCategory;
using Engine::Analytics::FieldValue;
using Engine::Analytics::GameAnalytics;
using Engine::Analytics::ProgressionStatus;

class ProgressAnalyticsTest : public ::testing::Test {
protected:
    Engine::Testing::AnalyticsHost _host;
};

TEST_F(ProgressAnalyticsTest, MissionStartCompletionAndFailure) {
    ProgressAnalytics::StartMission(3);
    const CustomFields limits{{"Steps", std::int64_t{4}}};
    // The arguments are mission 3, a duration of 95 and 2 stars, followed by the limits.
    ProgressAnalytics::CompleteMission(3, 95, 2, limits);
    ProgressAnalytics::FailMission(3, 40);

    const auto events = GameAnalytics::RecordedEvents();
    // An ASSERT, because the indexing below needs three events.
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) EXPECT_EQ(event.category, EventCategory::Progression);

    EXPECT_EQ(events[0].status, ProgressionStatus::Start);
    EXPECT_EQ(events[0].levels, (std::vector<std::string>{"Missions", "3"}));
    EXPECT_TRUE(events[0].fields.empty());

    EXPECT_EQ(events[1].status, ProgressionStatus::Complete);
    EXPECT_EQ(events[1].levels, (std::vector<std::string>{"Missions", "3"}));
    // The limit Steps = 4 is kept, and Duration = 95 and Stars = 2 are added beside it.
    EXPECT_EQ(events[1].fields,
              (CustomFields{{"Steps", std::int64_t{4}}, {"Duration", std::int64_t{95}}, {"Stars", std::int64_t{2}}}));
    // The caller's own map still has its single entry, so the fields were added to a copy.
    EXPECT_EQ(limits.size(), 1u);

    EXPECT_EQ(events[2].status, ProgressionStatus::Fail);
    // A failure has a third level, "Duration", which says what the value 40 below measures.
    EXPECT_EQ(events[2].levels, (std::vector<std::string>{"Missions", "3", "Duration"}));
    EXPECT_EQ(events[2].value, FieldValue{std::int64_t{40}});
}

TEST_F(ProgressAnalyticsTest, LimitNamedLikeAnAddedFieldThrowsBeforeSending) {
    for (const char* clash : {"Duration", "Stars"}) {
        SCOPED_TRACE(clash);
        // Steps is a valid limit, so the clashing name alone causes the exception.
        const CustomFields limits{{"Steps", std::int64_t{1}}, {clash, std::int64_t{5}}};
        EXPECT_THROW(ProgressAnalytics::CompleteMission(1, 10, 3, limits), std::invalid_argument);
    }
    // Neither refused call left an event behind, so the check runs before the sending.
    EXPECT_TRUE(GameAnalytics::RecordedEvents().empty());
}

}  // namespace
}  // namespace Analytics
