/*
 * Checks the curl-based web client against small servers on the local machine, so no outside
 * network is needed. A request is started with Get and moves on as the host steps frames, and
 * StepUntilDone runs those frames until it ends or a limit passes. An answer of whatever tested
 * status counts as a reached server; failing to get one is a connection error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/CurlWebRequestClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHost.h"

namespace Engine {
namespace {

using Server = TestSupport::LoopbackHttpServer;

class CurlWebRequestClientTest : public ::testing::Test {
protected:
    // Frames as the game runs them, until the request ends or the wall-clock limit passes.
    bool StepUntilDone(const WebRequest& request, std::chrono::milliseconds limit) {
        // The steady clock does not jump when the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            _host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked anew after the loop, so a request that ended in the last step counts even if the
        // limit has passed by then.
        return request.isDone();
    }

    // The host is declared before the client, so it is made first and destroyed last.
    Testing::TestHost _host;
    CurlWebRequestClient _client;
};

TEST_F(CurlWebRequestClientTest, AnAnswerIsASuccessOrAProtocolErrorByItsStatus) {
    const struct {
        int status;
        WebRequest::Result result;
    } cases[] = {{204, WebRequest::Result::Success},
                 {200, WebRequest::Result::Success},
                 {404, WebRequest::Result::ProtocolError},
                 {503, WebRequest::Result::ProtocolError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Server server(c.status);
        const auto request = _client.Get(server.Url(), 5);
        ASSERT_TRUE(StepUntilDone(*request, std::chrono::seconds(5)));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_FALSE(request->IsNetworkError());
    }
}

TEST_F(CurlWebRequestClientTest, NoAnswerIsAConnectionError) {
    // The address is taken while the server runs and used after it stops, which gives a port where
    // nothing should be listening.
    Server refusing;
    const std::string closedPort = refusing.Url();
    refusing.Stop();
    Server hanging(200, Server::Behaviour::NeverAnswer);
    // Requests with a 5-second time-out must fail by themselves, since the loop below waits only 4
    // seconds. The hanging server gets 1 second, so its time-out falls within the wait. The file
    // address is refused although curl itself can read such addresses.
    const struct {
        const char* name;
        std::string url;
        int timeoutSeconds;
    } cases[] = {{"refused", closedPort, 5},
                 {"time-out", hanging.Url(), 1},
                 {"not a web address", "file:///etc/hostname", 5},
                 {"malformed", "http://[::1", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = _client.Get(c.url, c.timeoutSeconds);
        ASSERT_TRUE(StepUntilDone(*request, std::chrono::seconds(4)));
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_FALSE(request->error().empty());
    }
}

TEST_F(CurlWebRequestClientTest, ARequestDroppedInFlightIsAbortedAndTheClientGoesOn) {
    Server hanging(200, Server::Behaviour::NeverAnswer);
    auto dropped = _client.Get(hanging.Url(), 5);
    // One step gets the request under way before its last handle is dropped; the frames after that
    // give the client time to clear it out.
    _host.Step();
    dropped.reset();
    _host.StepFrames(3);

    // A second request on the same client shows that the dropped one left it usable.
    Server answering(204);
    const auto request = _client.Get(answering.Url(), 5);
    ASSERT_TRUE(StepUntilDone(*request, std::chrono::seconds(5)));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
}

}  // namespace
}  // namespace Engine
