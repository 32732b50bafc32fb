/*
 * Checks the ids of design events in the two places they appear, the recorded events and the info
 * log. A sender builds its id by joining an event name and words with colons; the building step
 * writes the log line, and the sender then records the event. The table test clears the log
 * between cases but lets the recorded events pile up, so that their order can be compared at the
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/analytics/GameAnalytics.h"
#include "src/analytics/DesignAnalytics.h"
#include "src/board/BoosterType.h"
#include "src/collections/CollectionType.h"
#include "src/frame/WindowType.h"
#include "support/AnalyticsHost.h"

namespace Analytics {
namespace {

using Core::CollectionSystem::CollectionType;
using Core::Game::BoosterType;
using Core::WindowSystem::WindowType;
using Engine::Analytics::EventCategory;
using Engine::Analytics::GameAnalytics;

class DesignAnalyticsTest : public ::testing::Test {
protected:
    // The final comparison covers the whole record, so each test relies on the host starting it
    // with no events.
    Engine::Testing::AnalyticsHost _host;
};

// One call and the id it must produce; the name appears only in the failure trace.
struct SenderCase {
    const char* name;
    std::function<void()> send;
    const char* id;
};

// Each sender sends one design event with its id, and logs that id in the yellow line.
TEST_F(DesignAnalyticsTest, EverySenderSendsItsIdAndLogsIt) {
    // Enum values without a member fall back to their number, as 77 gives "Hide:Window:77". The
    // mission passed with a booster is not part of the id: DestroyRandom in mission 7 gives
    // "Use:Booster:DestroyRandom".
    const std::vector<SenderCase> cases{
        {"shown window", [] { DesignAnalytics::ShowWindow(WindowType::ShopWindow); }, "Show:Window:ShopWindow"},
        {"hidden window", [] { DesignAnalytics::HideWindow(WindowType::Setting); }, "Hide:Window:Setting"},
        {"window of no type", [] { DesignAnalytics::ShowWindow(static_cast<WindowType>(0)); }, "Show:Window:0"},
        {"window type with no member", [] { DesignAnalytics::HideWindow(static_cast<WindowType>(77)); },
         "Hide:Window:77"},
        {"restarted mission", [] { DesignAnalytics::RestartMission(12); }, "Restart:Mission:12"},
        {"booster used in mission 7", [] { DesignAnalytics::UseBoosterOnMission(BoosterType::DestroyRandom, 7); },
         "Use:Booster:DestroyRandom"},
        {"booster with no member", [] { DesignAnalytics::UseBoosterOnMission(static_cast<BoosterType>(9), 1); },
         "Use:Booster:9"},
        {"selected collection", [] { DesignAnalytics::SelectCollection(CollectionType::London); },
         "Select:Collection:London"},
    };
    std::vector<std::string> sent;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared before each send so that the log comparison sees the lines of this case alone.
        _host.Log().Clear();
        testCase.send();
        sent.push_back(testCase.id);
        const std::vector<std::string> logged{std::string("<color=yellow>Design event data: ") + testCase.id +
                                              "</color>"};
        // Comparing the full list also proves that a send logs exactly one info line.
        EXPECT_EQ(_host.Log().LinesAt(Engine::LogLevel::Info), logged);
    }

    std::vector<std::string> recorded;
    for (const auto& event : GameAnalytics::RecordedEvents()) {
        EXPECT_EQ(event.category, EventCategory::Design);
        // These events carry an id and no value.
        EXPECT_FALSE(event.value);
        recorded.push_back(event.id);
    }
    // Equality of the lists checks number and order too, so a sender that sent twice or not at all
    // would fail here.
    EXPECT_EQ(recorded, sent);
}

TEST_F(DesignAnalyticsTest, BuilderJoinsTheEventNameAndEveryWordWithColons) {
    using Id = DesignAnalytics::DesignEventId;
    // With no words there is no trailing colon.
    EXPECT_EQ(DesignAnalytics::StringBuilder(Id::TapButton, {}), "TapButton");
    EXPECT_EQ(DesignAnalytics::StringBuilder(Id::Select, {"Collection", "Holland", "x"}),
              "Select:Collection:Holland:x");
    // 40 names no event, so its number takes the place of the name.
    EXPECT_EQ(DesignAnalytics::StringBuilder(static_cast<Id>(40), {"Game"}), "40:Game");
    // The earlier calls logged lines as well, so the last line is the one that belongs to the call
    // just above.
    EXPECT_EQ(_host.Log().LinesAt(Engine::LogLevel::Info).back(), "<color=yellow>Design event data: 40:Game</color>");
    EXPECT_TRUE(GameAnalytics::RecordedEvents().empty());  // building alone sends nothing
}

}  // namespace
}  // namespace Analytics
