/*
 * Drives the connectivity checker frame by frame and watches its status events, its time-out event
 * and its getters. In most tests a scripted client stands in for the network: the checker asks it
 * for a request, the test finishes that request by hand, and one further frame lets the checker
 * act on the answer. Two clocks are kept apart throughout, real time for the 20 s between probes
 * and game time for the 10 s countdown, and the time scale is what separates them. One test runs
 * the real client against a loopback server, and the last one covers how the probe address is read
 * from the settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/CurlWebRequestClient.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/InternetCheckerSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHost.h"

namespace GameScripts::InternetChecker {
namespace {

using Result = Engine::WebRequest::Result;

// Remembers every probe and lets the test answer it.
class ScriptedWebClient final : public Engine::IWebRequestClient {
public:
    // Hands out an unfinished request and keeps a second reference to it, so the test can finish
    // the very object the checker is waiting on.
    std::shared_ptr<Engine::WebRequest> Get(const std::string& url, int timeoutSeconds) override {
        urls.push_back(url);
        timeouts.push_back(timeoutSeconds);
        sent.push_back(std::make_shared<Engine::WebRequest>());
        return sent.back();
    }
    // Finishes the newest request only. A connection error carries status 0, while both other
    // outcomes used here carry 200, so a protocol error is told apart by its result and not by its
    // code.
    void Answer(Result result) { sent.back()->Finish(result, result == Result::ConnectionError ? 0 : 200); }

    std::vector<std::shared_ptr<Engine::WebRequest>> sent;
    std::vector<std::string> urls;
    std::vector<int> timeouts;
};

class InternetCheckerControllerTest : public ::testing::Test {
protected:
    // Subscribes after the checker has been constructed, so anything raised during its
    // construction would not be recorded.
    InternetCheckerControllerTest() {
        listening.push_back(
            checker.OnInternetStatusChange.Subscribe([this](bool online) { statuses.push_back(online); }));
        listening.push_back(checker.OnNoInternetTimeOutEvent.Subscribe([this] {
            ++timeOuts;
            // Reads the flag inside the callback, because the order of event and flag can only be
            // seen at that moment.
            flagAtTimeOut = checker.IsNoInternetTimeOut();
        }));
    }

    // Turns seconds into whole frames by rounding. A plain cast would lose a frame whenever the
    // division lands just under a whole number, and the tests around 9.9 s and 19.9 s depend on
    // the count.
    void Seconds(double seconds) {
        host.StepFrames(static_cast<int>(std::lround(seconds / Engine::Testing::TestHost::FrameSeconds)));
    }
    // One probe answered; the next is sent 20 s of real time after this one ended.
    void Probe(Result result) {
        web.Answer(result);
        // The checker gets one frame to notice the finished request; without it the assertions
        // that follow would see the state from before the answer.
        host.Step();
    }

    Engine::Testing::TestHost host;
    std::shared_ptr<ScriptedWebClient> client = std::make_shared<ScriptedWebClient>();
    ScriptedWebClient& web = *client;
    // Declared after the host and the client it is built from. Its first probe leaves from the
    // constructor, before a test body runs.
    InternetCheckerController checker{client, "https://probe.example/generate_204"};
    std::vector<bool> statuses;
    int timeOuts = 0;
    // Declared after the checker and the status list, so the subscriptions end before either of
    // them is destroyed.
    std::vector<Engine::ScopedSubscription> listening;
    // Starts as true so that a false value proves the callback ran and found the flag still down.
    bool flagAtTimeOut = true;
};

TEST_F(InternetCheckerControllerTest, TheFirstProbeGoesAtOnceWithTheSevenSecondTimeOut) {
    // No frame has been stepped yet, so this request can only come from the construction of the
    // checker.
    ASSERT_EQ(web.sent.size(), 1u);
    EXPECT_EQ(web.urls[0], "https://probe.example/generate_204");
    EXPECT_EQ(web.timeouts[0], 7);
    EXPECT_TRUE(checker.IsAutoChecking());
}

TEST_F(InternetCheckerControllerTest, StartingOfflineRaisesNothingAndStartsNoCountdown) {
    Probe(Result::ConnectionError);
    // Three times the ten-second countdown, long enough for one started by mistake to show up.
    Seconds(30);
    EXPECT_FALSE(checker.HasInternet());
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(timeOuts, 0);
    EXPECT_FALSE(checker.IsNoInternetTimeOut());
}

TEST_F(InternetCheckerControllerTest, TheNextProbeStartsTwentySecondsAfterTheLastOneEnded) {
    // The late answer separates the two ways of counting. Measured from the start of the first
    // probe, the second would go out 17 s after the answer and already be there at the 19.9 s
    // check.
    Seconds(3);  // the server takes its time
    Probe(Result::Success);
    Seconds(19.9);
    EXPECT_EQ(web.sent.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(web.sent.size(), 2u);
}

TEST_F(InternetCheckerControllerTest, AnErrorStatusFromTheServerCountsAsOnline) {
    Probe(Result::ProtocolError);
    EXPECT_TRUE(checker.HasInternet());
    EXPECT_EQ(statuses, std::vector<bool>{true});
}

TEST_F(InternetCheckerControllerTest, GoingOfflineTimesOutAfterTenSecondsOfGameTime) {
    Probe(Result::Success);
    Seconds(20);
    Probe(Result::ConnectionError);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    Seconds(9.9);
    EXPECT_EQ(timeOuts, 0);
    Seconds(0.2);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(flagAtTimeOut) << "the event comes before the flag";
    EXPECT_TRUE(checker.IsNoInternetTimeOut());

    // With the 10.1 s already passed this makes 20.1 s since the failed probe, so a third request
    // is out and can be answered. Its success takes the flag down again.
    Seconds(10);
    Probe(Result::Success);
    EXPECT_FALSE(checker.IsNoInternetTimeOut());
}

// Goes online and offline three times. A runs out undisturbed, B is cancelled while the game is
// paused, and C has to run its full ten seconds.
TEST_F(InternetCheckerControllerTest, FlappingFiresOnlyTheCountdownOfTheLastFall) {
    Probe(Result::Success);
    Seconds(20);
    Probe(Result::ConnectionError);  // countdown A at t0
    Seconds(20);
    EXPECT_EQ(timeOuts, 1);
    // Countdown A has fired by now; counting from zero leaves only B and C to be seen below.
    timeOuts = 0;

    // Back within 10 s of game time: a pause holds countdown B while the probes go on in real time.
    Probe(Result::Success);
    Seconds(20);
    Probe(Result::ConnectionError);  // countdown B
    Engine::Time::SetTimeScale(0.0f);
    Seconds(20);
    Probe(Result::Success);  // back online while B stood still: B is cancelled
    EXPECT_FALSE(checker.IsNoInternetTimeOut());
    Seconds(20);
    Probe(Result::ConnectionError);  // countdown C
    // B and C were both frozen almost at their start. A surviving B would therefore run out at
    // about the same moment as C, and the final count would be 2 instead of 1.
    Engine::Time::SetTimeScale(1.0f);
    Seconds(9.9);
    EXPECT_EQ(timeOuts, 0) << "B never fires";
    Seconds(0.2);
    EXPECT_EQ(timeOuts, 1) << "C fires";
    EXPECT_EQ(statuses, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(InternetCheckerControllerTest, ProbesGoOnThroughAPauseWhileTheCountdownStandsStill) {
    Probe(Result::Success);
    Seconds(20);
    Probe(Result::ConnectionError);
    Engine::Time::SetTimeScale(0.0f);
    // Two probes are out before the loop and each round waits for one more, which gives the five
    // requests expected below. The repeated failures add no countdowns of their own, since a
    // single time-out follows once time runs again.
    for (int probe = 0; probe < 3; ++probe) {
        Seconds(20.1);
        Probe(Result::ConnectionError);
    }
    EXPECT_EQ(web.sent.size(), 5u) << "a probe every 20 s of real time through a minute of pause";
    EXPECT_EQ(timeOuts, 0);
    Engine::Time::SetTimeScale(1.0f);
    Seconds(10.1);
    EXPECT_EQ(timeOuts, 1);
}

// The real client against a server on this machine: online while it answers, offline once it is gone.
TEST(InternetCheckerControllerOnLoopback, FollowsALocalServerThatStops) {
    Engine::Testing::TestHost host;
    TestSupport::LoopbackHttpServer server(204);
    InternetCheckerController checker(std::make_shared<Engine::CurlWebRequestClient>(), server.Url());
    // Steps frames until the checker reports the wanted state or ten seconds of wall time have
    // passed, so a lost answer fails the test instead of hanging it. The short sleep leaves the
    // real transfer time to progress between frames.
    const auto stepUntil = [&](bool online) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (checker.HasInternet() != online && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return checker.HasInternet() == online;
    };
    EXPECT_TRUE(stepUntil(true));
    server.Stop();
    EXPECT_TRUE(stepUntil(false)) << "the next probe, 20 s of frame time later, is refused";
}

// A file without the connectivity section falls back to the default address, while a section or
// address of the wrong kind is an error and is not replaced by the default.
TEST(InternetCheckerSettings, TheProbeAddressIsASettingWithADefault) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(InternetCheckerSettings::Load().pingURL.rfind("https://", 0), 0u) << "the game's own settings file";
    EXPECT_EQ(InternetCheckerSettings::Parse(R"({"ads": {"fill": 1}})").pingURL,
              InternetCheckerSettings::DefaultPingURL);
    EXPECT_EQ(InternetCheckerSettings::Parse(R"({"connectivity": {"pingURL": "http://127.0.0.1:8080/"}})").pingURL,
              "http://127.0.0.1:8080/");
    // The rows break the root, the section, the type of the address and its scheme in turn. Each
    // must raise a runtime_error that names the settings file; an exception of another type would
    // escape the catch and fail the test.
    for (const char* broken : {"[]", R"({"connectivity": 3})", R"({"connectivity": {"pingURL": 3}})",
                               R"({"connectivity": {"pingURL": "file:///etc/passwd"}})"}) {
        SCOPED_TRACE(broken);
        try {
            (void)InternetCheckerSettings::Parse(broken);
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace GameScripts::InternetChecker
