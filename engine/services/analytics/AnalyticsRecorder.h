#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/analytics/AnalyticsEvent.h"

namespace Engine::Analytics {

struct RecorderLimits {
    // The events file never grows past this; when it would, the oldest lines go first.
    std::size_t maxFileBytes = 1'048'576;
    // Events waiting for the disk; past this the oldest waiting one is dropped, so a stuck disk costs no memory.
    std::size_t maxQueuedEvents = 1000;
};

// Keeps the analytics events in a file of JSON lines. Record only queues the event: a thread of the recorder's own
// appends it, so no frame ever waits for the disk. A write that fails (no folder, read-only, disk full) loses those
// events and is logged once, from the game's thread; the game goes on and later writes are tried again.
class AnalyticsRecorder {
public:
    explicit AnalyticsRecorder(std::filesystem::path file, RecorderLimits limits = {});
    // Writes what is still queued, then stops the thread.
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void Record(AnalyticsEvent event);
    // Waits until every event recorded so far has been written (or has failed to be).
    void Flush();

    const std::filesystem::path& FilePath() const { return _file; }
    // The events a file holds, oldest first; a damaged line is skipped.
    static std::vector<AnalyticsEvent> ReadFile(const std::filesystem::path& file);

private:
    void Run();
    // On the recorder's thread; the reason when the batch could not be written.
    std::optional<std::string> Write(const std::vector<AnalyticsEvent>& batch);
    std::size_t TrimmedBytes() const;
    void MeasureFile();
    std::optional<std::string> Append(const std::string& lines);
    std::optional<std::string> Rewrite(const std::string& lines);
    void NoteTroubleLocked(std::string reason);
    void LogTroubleOnce();

    const std::filesystem::path _file;
    const RecorderLimits _limits;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<AnalyticsEvent> _queue;
    bool _writing = false;
    bool _stopping = false;
    std::string _trouble;  // the first failure, until the game's thread has logged it
    bool _troubleLogged = false;

    // The recorder's thread only.
    std::optional<std::uintmax_t> _fileBytes;  // none until measured, and again after a failed write
    bool _lastLineOpen = false;                // the file ends without a line break (a write cut short)

    std::thread _thread;
};

}  // namespace Engine::Analytics
