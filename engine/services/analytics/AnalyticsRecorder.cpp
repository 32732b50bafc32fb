/*
 * Queues events in memory and writes them in batches, from a thread of its own, to a size-limited
 * file of JSON lines. Record adds to the queue under _mutex and wakes Run, which takes the whole
 * queue, releases the mutex and passes the batch to Write; that appends it, or trims the file
 * through Rewrite when it would grow too big. The queue, flags and trouble text are shared under
 * _mutex, while _fileBytes and _lastLineOpen belong to the recorder's thread and need no lock.
 * Trouble is logged by a later Record or Flush.
 */
#include "engine/services/analytics/AnalyticsRecorder.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace Engine::Analytics {
namespace {

std::string LastSystemError() {
    // errno is overwritten by later calls, so this must be read straight after the failure.
    return std::generic_category().message(errno);
}

// The newest whole lines of `content` that fit in `budget` bytes.
std::string_view NewestLines(std::string_view content, std::size_t budget) {
    if (content.size() <= budget) return content;
    std::size_t start = content.size() - budget;
    // A cut right after a line break keeps the line that follows; any other cut skips to the next
    // line. For "aa\nbb\ncc\n", a budget of 6 starts at byte 3 and keeps "bb\ncc\n", while 5
    // starts inside "bb" and keeps only "cc\n".
    if (content[start - 1] != '\n') {
        const std::size_t lineEnd = content.find('\n', start);
        start = lineEnd == std::string_view::npos ? content.size() : lineEnd + 1;
    }
    return content.substr(start);
}

}  // namespace

AnalyticsRecorder::AnalyticsRecorder(std::filesystem::path file, RecorderLimits limits)
    : _file(std::move(file)), _limits(limits) {
    // Started in the body, once every member Run uses has been constructed.
    _thread = std::thread([this] { Run(); });
}

AnalyticsRecorder::~AnalyticsRecorder() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void AnalyticsRecorder::Record(AnalyticsEvent event) {
    // Called before the lock is taken, because it locks the same non-recursive mutex.
    LogTroubleOnce();
    {
        std::lock_guard lock(_mutex);
        // The minimum of 1 matters for a limit of 0, which would otherwise pop from an empty
        // queue.
        if (_queue.size() >= std::max<std::size_t>(_limits.maxQueuedEvents, 1)) {
            _queue.pop_front();
            NoteTroubleLocked("events came faster than the disk took them, the oldest waiting ones were dropped");
        }
        _queue.push_back(std::move(event));
    }
    _wake.notify_one();
}

void AnalyticsRecorder::Flush() {
    {
        std::unique_lock lock(_mutex);
        // An empty queue alone isn't enough: the last batch may have left it and still be on its
        // way to the disk.
        _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
    }
    LogTroubleOnce();
}

std::vector<AnalyticsEvent> AnalyticsRecorder::ReadFile(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (auto event = AnalyticsEvent::FromJsonLine(line)) events.push_back(std::move(*event));
    }
    return events;
}

void AnalyticsRecorder::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Stopping ends the loop only when the queue is empty, so events queued before destruction
        // still get their write.
        if (_queue.empty()) return;
        std::vector<AnalyticsEvent> batch(std::make_move_iterator(_queue.begin()),
                                          std::make_move_iterator(_queue.end()));
        _queue.clear();
        // Set before the mutex is released, so that Flush cannot take the emptied queue for
        // finished work.
        _writing = true;
        lock.unlock();
        std::optional<std::string> trouble;
        try {
            trouble = Write(batch);
        } catch (const std::exception& e) {
            // The file's size is uncertain after an exception, so the next write measures it
            // again.
            _fileBytes.reset();
            trouble = e.what();
        }
        lock.lock();
        _writing = false;
        if (trouble) NoteTroubleLocked(std::move(*trouble));
        _idle.notify_all();
    }
}

std::optional<std::string> AnalyticsRecorder::Write(const std::vector<AnalyticsEvent>& batch) {
    std::string lines;
    for (const AnalyticsEvent& event : batch) {
        const std::string line = event.ToJsonLine();
        if (line.size() + 1 > TrimmedBytes()) continue;  // could never be kept
        lines += line;
        lines += '\n';
    }
    if (lines.empty()) return std::nullopt;
    if (!_fileBytes) MeasureFile();
    // The extra byte is for the line break Append may have to put first. With a limit of 1000 and
    // a file of 600 bytes, 399 new bytes are appended and 400 cause a rewrite.
    if (*_fileBytes + 1 + lines.size() > _limits.maxFileBytes) return Rewrite(lines);
    return Append(lines);
}

// A file trimmed only down to its limit would be rewritten by every later event; a quarter is left free.
std::size_t AnalyticsRecorder::TrimmedBytes() const {
    // The default limit of 1,048,576 bytes gives 786,432. Dividing first keeps a very large limit
    // from overflowing.
    return _limits.maxFileBytes / 4 * 3;
}

void AnalyticsRecorder::MeasureFile() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that doesn't exist yet counts as empty; Append then creates it.
    _fileBytes = error ? 0 : size;
    _lastLineOpen = false;
    if (*_fileBytes > 0) {
        std::ifstream in(_file, std::ios::binary);
        char last = '\n';
        in.seekg(-1, std::ios::end);
        _lastLineOpen = in.get(last) && last != '\n';
    }
}

std::optional<std::string> AnalyticsRecorder::Append(const std::string& lines) {
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    // Closes a line that was cut short, so the first new event doesn't run into it and get lost
    // with it.
    if (out && _lastLineOpen) out.put('\n');
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    // Flushed before the check, since a full disk may show only when the buffer is written out.
    out.flush();
    if (!out) {
        _fileBytes.reset();
        return LastSystemError();
    }
    *_fileBytes += lines.size() + (_lastLineOpen ? 1 : 0);
    _lastLineOpen = false;
    return std::nullopt;
}

std::optional<std::string> AnalyticsRecorder::Rewrite(const std::string& lines) {
    const std::size_t trimmedBytes = TrimmedBytes();
    // Only the tail of the old file can survive the trim, so no more than that is read.
    std::string content;
    if (std::ifstream in(_file, std::ios::binary); in) {
        in.seekg(0, std::ios::end);
        // tellg gives -1 on failure, which is treated as an empty file.
        const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
        const std::size_t from = size > trimmedBytes ? size - trimmedBytes : 0;
        content.resize(size - from);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        // A tail that starts inside a line loses that piece of a line.
        if (const std::size_t lineEnd = content.find('\n'); from > 0)
            content.erase(0, lineEnd == std::string::npos ? content.size() : lineEnd + 1);
    }
    if (!content.empty() && content.back() != '\n') content += '\n';
    content += lines;
    // Trimming runs over old and new lines together, so a batch larger than the budget loses its
    // own oldest lines too.
    const std::string_view kept = NewestLines(content, trimmedBytes);

    // The trimmed file replaces the old one whole, so a failure part-way leaves the old file as it was.
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    std::error_code error;
    {
        // The enclosing block closes the stream before the rename, which some systems refuse for
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(kept.data(), static_cast<std::streamsize>(kept.size()));
        out.flush();
        if (!out) {
            // Taken before the temporary file is removed, as that call may change errno.
            const std::string reason = LastSystemError();
            std::filesystem::remove(temporary, error);
            _fileBytes.reset();
            return reason;
        }
    }
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        _fileBytes.reset();
        return error.message();
    }
    _fileBytes = kept.size();
    _lastLineOpen = false;
    return std::nullopt;
}

void AnalyticsRecorder::NoteTroubleLocked(std::string reason) {
    // Keeps the first reason until it is logged and ignores all later ones; the caller must hold
    // _mutex.
    if (_trouble.empty() && !_troubleLogged) _trouble = std::move(reason);
}

// The log belongs to the game's thread, so the recorder's thread only notes what went wrong.
void AnalyticsRecorder::LogTroubleOnce() {
    std::string reason;
    {
        std::lock_guard lock(_mutex);
        if (_troubleLogged || _trouble.empty()) return;
        _troubleLogged = true;
        // Moved out under the lock but logged after it, so slow logging doesn't hold up the
        // recorder's thread.
        reason = std::exchange(_trouble, {});
    }
    Log::Warning("Analytics events are not all written to " + _file.string() + " (" + reason +
                 "); the game goes on without them");
}

}  // namespace Engine::Analytics
