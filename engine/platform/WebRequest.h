#pragma once

#include <memory>
#include <string>

namespace Engine {

// One HTTP request in flight. Its result arrives on the frame loop; dropping the last handle aborts the request.
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        // No answer from the server: no connection, an unresolvable host, a refusal, a time-out or a TLS failure.
        ConnectionError,
        // The server answered with an error status.
        ProtocolError,
    };

    WebRequest() = default;
    virtual ~WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const { return _result != Result::InProgress; }
    Result result() const { return _result; }
    bool IsNetworkError() const { return _result == Result::ConnectionError; }
    long responseCode() const { return _responseCode; }
    const std::string& error() const { return _error; }

    // Ends the request; the first end counts.
    void Finish(Result result, long responseCode, std::string error = {});

private:
    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _error;
};

// Sends web requests. The real client runs them on libcurl; tests give a client of their own.
class IWebRequestClient {
public:
    virtual ~IWebRequestClient() = default;
    // Starts a GET at once; a request still unanswered after `timeoutSeconds` ends as a connection error.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, int timeoutSeconds) = 0;
};

}  // namespace Engine
