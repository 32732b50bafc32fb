#pragma once

#include "TestHost.h"
#include "engine/services/analytics/GameAnalytics.h"

namespace Engine::Testing {

// A test host whose analytics SDK keeps its events in the host's data folder, stopped before that folder goes.
class AnalyticsHost : public TestHost {
public:
    AnalyticsHost() { Analytics::GameAnalytics::Initialize(); }
    ~AnalyticsHost() { Analytics::GameAnalytics::Shutdown(); }
    AnalyticsHost(const AnalyticsHost&) = delete;
    AnalyticsHost& operator=(const AnalyticsHost&) = delete;
};

}  // namespace Engine::Testing
