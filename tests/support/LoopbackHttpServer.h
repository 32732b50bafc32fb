#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// A tiny HTTP server on 127.0.0.1 for the web-request tests: it answers every request with one status, or keeps
// the connection open without a word (a server that hangs). Stopping it closes the port, so later requests are
// refused.
class LoopbackHttpServer {
public:
    enum class Behaviour { Answer, NeverAnswer };

    explicit LoopbackHttpServer(int status = 200, Behaviour behaviour = Behaviour::Answer);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/generate_204"; }
    int Requests() const { return _requests.load(); }
    void Stop();

private:
    void Serve();
    void Handle(int connection);

    int _status;
    Behaviour _behaviour;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::vector<int> _held;  // connections a hanging server keeps open; touched by the server thread only
    std::thread _thread;
};

}  // namespace TestSupport
