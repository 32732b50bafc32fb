/*
 * Drives an analytics recorder against a real file in the test host's data folder and judges it by
 * what ReadFile and the raw lines give back, and by what the host's log caught. Events go in
 * through Record and are expected on disk after Flush or once the recorder is destroyed, so the
 * tests look at the file only after one of the two. The cases cover a full round trip, trimming to
 * a size limit over two runs, damaged lines, and places that cannot be written, where one warning
 * is expected and the recorder carries on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/analytics/AnalyticsRecorder.h"
#include "support/TestHost.h"

namespace Engine::Analytics {
namespace {

using Testing::TestHost;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reduces events to their ids, for tests that cannot compare whole events because the times differ
// from run to run.
std::vector<std::string> Ids(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> ids;
    ids.reserve(events.size());
    for (const auto& event : events) ids.push_back(event.id);
    return ids;
}

class AnalyticsRecorderTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _host.DataDir() / "events.jsonl"; }
    TestHost _host;
};

TEST_F(AnalyticsRecorderTest, ReadsBackEveryKindOfEventAsRecorded) {
    // The two bounds enclose the creation of the events, not their recording, so timeMs has to
    // hold the moment an event was made.
    const std::int64_t before = NowMs();
    AnalyticsEvent progression = AnalyticsEvent::Progression(ProgressionStatus::Complete, {"Missions", "3"});
    // One field per value type: integer, fraction, boolean and text. The text has a non-ASCII
    // letter, a colon and quotes, which a JSON line must escape to read back equal.
    progression.fields = {{"Steps", std::int64_t{4}}, {"Rate", 0.25}, {"Won", true}, {"Note", std::string("ü:\"x\"")}};
    AnalyticsEvent failed = AnalyticsEvent::Progression(ProgressionStatus::Fail, {"Missions", "3", "Duration"});
    failed.value = std::int64_t{40};
    const std::vector<AnalyticsEvent> sent{AnalyticsEvent::Design("Show:Window:ShopWindow"),
                                           AnalyticsEvent::Design("Use:Booster:Undo", 2.0), progression, failed};
    const std::int64_t after = NowMs();
    {
        AnalyticsRecorder recorder(File());
        for (const auto& event : sent) recorder.Record(event);
    }  // the recorder writes what is queued before it stops

    const auto read = AnalyticsRecorder::ReadFile(File());
    EXPECT_EQ(read, sent);
    // Ends the test on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2].id, "Missions:3");
    EXPECT_EQ(read[3].id, "Missions:3:Duration");
    for (const auto& event : read) {
        EXPECT_GE(event.timeMs, before);
        EXPECT_LE(event.timeMs, after);
    }
    EXPECT_TRUE(_host.Log().Lines().empty());
}

// The file stays within its size however it is written (one event at a time, in large batches, by a later run),
// keeps the newest events and drops the oldest first, always whole lines.
TEST_F(AnalyticsRecorderTest, StaysWithinItsSizeDroppingTheOldestFirst) {
    // The largest batch left unflushed is 300 events, well under the queue's 1000, so the file's
    // size is the limit that bites here.
    const RecorderLimits limits{.maxFileBytes = 2000, .maxQueuedEvents = 1000};
    // Runs on across both recorders: 120 + 300 + 70 gives ids from Event:0 to Event:489.
    int next = 0;
    const auto recordSome = [&](AnalyticsRecorder& recorder, int count, bool flushEach) {
        for (int i = 0; i < count; ++i) {
            recorder.Record(AnalyticsEvent::Design("Event:" + std::to_string(next++)));
            if (flushEach) recorder.Flush();
        }
        recorder.Flush();
        EXPECT_LE(std::filesystem::file_size(File()), limits.maxFileBytes);
    };
    {
        AnalyticsRecorder recorder(File(), limits);
        recordSome(recorder, 120, true);
        recordSome(recorder, 300, false);
    }
    {
        // A second recorder on the same file has to count the bytes that the first one left there,
        // or the file would outgrow the limit.
        AnalyticsRecorder laterRun(File(), limits);
        recordSome(laterRun, 70, true);
    }

    const auto read = AnalyticsRecorder::ReadFile(File());
    ASSERT_GE(read.size(), 15u);  // at least three quarters of the file's size is kept
    // The kept events must be the last ones without a gap: with next at 490 and 20 events read,
    // the first is Event:470 and the last Event:489.
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].id, "Event:" + std::to_string(next - static_cast<int>(read.size()) + static_cast<int>(i)));
    // Counts raw lines, because ReadFile skips what it cannot parse and would hide a fragment.
    std::ifstream in(File());
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    EXPECT_EQ(lines, read.size());  // no piece of a line survives a trim
}

// A run that died mid-line leaves a damaged last line; later events start on a line of their own.
TEST_F(AnalyticsRecorderTest, SkipsDamagedLinesAndStartsAfterALineCutShort) {
    const AnalyticsEvent first = AnalyticsEvent::Design("First");
    {
        std::ofstream out(File(), std::ios::binary);
        // One whole line, one that is not JSON, and one cut off without a newline. If "Second"
        // were appended straight to the cut line, it would be lost along with it.
        out << first.ToJsonLine() << "\nnot an event\n{\"time\":1,\"category\":\"design\",\"id\":\"Half";
    }
    {
        AnalyticsRecorder recorder(File());
        recorder.Record(AnalyticsEvent::Design("Second"));
    }
    EXPECT_EQ(Ids(AnalyticsRecorder::ReadFile(File())), (std::vector<std::string>{"First", "Second"}));
}

// A way to make writing fail. An empty path from prepare means the platform cannot offer that
// case, and the test is skipped.
struct UnwritableCase {
    const char* name;
    // Makes the place unwritable and gives the events file's path there.
    std::filesystem::path (*prepare)(const std::filesystem::path& folder);
};

class AnalyticsRecorderFailureTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    TestHost _host;
};

TEST_P(AnalyticsRecorderFailureTest, LogsOnceAndGoesOn) {
    const std::filesystem::path file = GetParam().prepare(_host.DataDir());
    if (file.empty()) GTEST_SKIP() << "no such device here";
    AnalyticsRecorder recorder(file);
    for (int i = 0; i < 3; ++i) {
        recorder.Record(AnalyticsEvent::Design("Lost:" + std::to_string(i)));
        // Flushing after each event makes three separate failed writes, so a single warning shows
        // that repeats are held back.
        recorder.Flush();
    }
    const auto warnings = _host.Log().LinesAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    // Counts lines of all levels, so the failure may not show up under another level either.
    EXPECT_EQ(_host.Log().Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Places, AnalyticsRecorderFailureTest,
                         ::testing::Values(UnwritableCase{"DiskFull",
                                                          [](const std::filesystem::path&) {
                                                              // On Linux this device opens normally and then
                                                              // refuses each write as if the disk were full, so
                                                              // the failure comes at the write and not at the
                                                              // opening.
                                                              return std::filesystem::exists("/dev/full")
                                                                         ? std::filesystem::path("/dev/full")
                                                                         : std::filesystem::path();
                                                          }},
                                           UnwritableCase{"FolderIsAFile",
                                                          [](const std::filesystem::path& folder) {
                                                              // The temporary stream closes at the end of this
                                                              // statement, so the plain file is in place before
                                                              // the path through it is used.
                                                              std::ofstream(folder / "data")
                                                                  << "a file where the folder should be";
                                                              return folder / "data" / "events.jsonl";
                                                          }},
                                           UnwritableCase{"FileIsAFolder",
                                                          [](const std::filesystem::path& folder) {
                                                              std::filesystem::create_directory(folder /
                                                                                                "events.jsonl");
                                                              return folder / "events.jsonl";
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same recorder object lives through the failure and the recovery. The event flushed while a
// folder stood at the path is not kept for a later try: the file holds "Kept" alone.
TEST_F(AnalyticsRecorderTest, WritesAgainOnceThePlaceIsWritable) {
    std::filesystem::create_directory(File());
    AnalyticsRecorder recorder(File());
    recorder.Record(AnalyticsEvent::Design("Lost"));
    recorder.Flush();
    // Works because the folder is empty; std::filesystem::remove does not delete a folder with
    // contents.
    std::filesystem::remove(File());
    recorder.Record(AnalyticsEvent::Design("Kept"));
    recorder.Flush();

    EXPECT_EQ(Ids(AnalyticsRecorder::ReadFile(File())), std::vector<std::string>{"Kept"});
    EXPECT_EQ(_host.Log().LinesAt(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace Engine::Analytics
