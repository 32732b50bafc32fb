/*
 * Turns the game's analytics calls into events and hands them to one recorder shared by the whole
 * process. The event calls all end in Send, which passes the event on while a recorder exists and
 * otherwise drops it. Initialize creates that recorder and Shutdown removes it, so the two bound
 * the time in which events are kept. Reading events back flushes first, then parses the file.
 */
#include "engine/services/analytics/GameAnalytics.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/services/analytics/AnalyticsRecorder.h"

namespace Engine::Analytics {
namespace {

struct State {
    std::unique_ptr<AnalyticsRecorder> recorder;
    // Limits the warning about dropped events to one for each stopped period; Shutdown clears it,
    // so a later period warns again.
    bool warnedNotStarted = false;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
State& Current() {
    static State state;
    return state;
}

}  // namespace

void GameAnalytics::Initialize() {
    State& state = Current();
    if (state.recorder) return;
    state.recorder = std::make_unique<AnalyticsRecorder>(Application::persistentDataPath() / FileName);
}

bool GameAnalytics::IsInitialized() {
    return Current().recorder != nullptr;
}

void GameAnalytics::NewDesignEvent(const std::string& eventId) {
    Send(AnalyticsEvent::Design(eventId));
}

void GameAnalytics::NewDesignEvent(const std::string& eventId, double value) {
    Send(AnalyticsEvent::Design(eventId, value));
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& level1,
                                        const std::string& level2) {
    Send(AnalyticsEvent::Progression(status, {level1, level2}));
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                        const CustomFields& customFields) {
    AnalyticsEvent event = AnalyticsEvent::Progression(status, {level1, level2});
    event.fields = customFields;
    Send(std::move(event));
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                        const std::string& level3, int score) {
    AnalyticsEvent event = AnalyticsEvent::Progression(status, {level1, level2, level3});
    // Widened to the 64-bit whole number that FieldValue also uses; the braces would reject a
    // narrowing conversion.
    event.value = std::int64_t{score};
    Send(std::move(event));
}

void GameAnalytics::Send(AnalyticsEvent event) {
    State& state = Current();
    if (!state.recorder) {
        // The exchange sets the flag and returns its old value: the first dropped event sees false
        // and logs its id, the second sees true and stays silent.
        if (!std::exchange(state.warnedNotStarted, true))
            Log::Warning("Analytics is not started; events are dropped until it is (first: " + event.id + ")");
        return;
    }
    state.recorder->Record(std::move(event));
}

void GameAnalytics::Flush() {
    if (const auto& recorder = Current().recorder) recorder->Flush();
}

std::filesystem::path GameAnalytics::FilePath() {
    if (const auto& recorder = Current().recorder) return recorder->FilePath();
    // The same path Initialize would use, so an earlier run's events can be found without starting
    // the recorder.
    return Application::persistentDataPath() / FileName;
}

std::vector<AnalyticsEvent> GameAnalytics::RecordedEvents() {
    Flush();
    return AnalyticsRecorder::ReadFile(FilePath());
}

void GameAnalytics::Shutdown() {
    State& state = Current();
    if (state.recorder) state.recorder->Flush();  // its last trouble is logged while the log still stands
    state.recorder.reset();
    state.warnedNotStarted = false;
}

}  // namespace Engine::Analytics
