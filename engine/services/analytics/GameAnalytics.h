#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/analytics/AnalyticsEvent.h"
#include "engine/services/analytics/CustomFields.h"
#include "engine/services/analytics/ProgressionStatus.h"

namespace Engine::Analytics {

// The analytics SDK's entry. Events are kept as JSON lines in a file of the data folder, written off the frame by
// the process's recorder. The game only calls it; nothing comes back. Main thread only.
class GameAnalytics {
public:
    static constexpr const char* FileName = "AnalyticsEvents.jsonl";

    // Starts keeping events in the data folder's events file (made with the first event). Events sent before it
    // are dropped. Once started, a second call does nothing.
    static void Initialize();
    static bool IsInitialized();

    static void NewDesignEvent(const std::string& eventId);
    static void NewDesignEvent(const std::string& eventId, double value);
    static void NewProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2);
    static void NewProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                    const CustomFields& customFields);
    static void NewProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                    const std::string& level3, int score);

    // Waits until every event sent so far is in the file.
    static void Flush();
    // The events file of the running SDK (else of the data folder).
    static std::filesystem::path FilePath();
    // What the events file holds, oldest first, once every event sent so far is in it.
    static std::vector<AnalyticsEvent> RecordedEvents();
    // Writes what is still waiting and stops; a later Initialize starts again (the program's end, test hosts).
    static void Shutdown();

private:
    static void Send(AnalyticsEvent event);
};

}  // namespace Engine::Analytics
