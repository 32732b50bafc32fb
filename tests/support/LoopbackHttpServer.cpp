/*
 * Listens on a loopback port and serves connections one at a time on a background thread. The
 * constructor binds and listens before that thread starts, so a client may connect as soon as it
 * returns. Stop raises a flag, joins the thread and only then closes the listener the thread was
 * polling.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport {

LoopbackHttpServer::LoopbackHttpServer(int status, Behaviour behaviour) : _status(status), _behaviour(behaviour) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof(address);
    // getsockname writes the port the system picked back into `address`; without it `_port` would
    // stay 0.
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(_listener);
        throw std::runtime_error("the loopback server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

void LoopbackHttpServer::Stop() {
    // Only the first caller gets past this, so the destructor after an explicit Stop() does not
    // close the descriptor twice.
    if (_stopping.exchange(true)) return;
    if (_thread.joinable()) _thread.join();
    close(_listener);
}

void LoopbackHttpServer::Serve() {
    while (!_stopping.load()) {
        pollfd waiting{_listener, POLLIN, 0};
        // Gives up after 20 ms to look at the flag again; a plain accept would keep Stop() waiting
        // for a client.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0) Handle(connection);
    }
    for (const int connection : _held) close(connection);
}

void LoopbackHttpServer::Handle(int connection) {
    std::string request;
    char buffer[1024];
    // The blank line that ends the headers may be split between reads, so the whole text is
    // searched each time. A client that closes, or is silent for a second, is still counted.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 1000) <= 0) break;
        const ssize_t got = read(connection, buffer, sizeof(buffer));
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    ++_requests;
    if (_behaviour == Behaviour::NeverAnswer) {
        _held.push_back(connection);
        return;
    }
    const std::string reply =
        "HTTP/1.1 " + std::to_string(_status) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)!write(connection, reply.data(), reply.size());
    close(connection);
}

}  // namespace TestSupport
