#pragma once

#include <string>

namespace Engine {

// Blocking HTTP for the rare caller that must wait for an answer on its own thread.
class WebClient {
public:
    // Sends one GET and reads the answer away; true when a response with a status below 400 came back within
    // `timeoutMs` (the whole exchange), false on any error. Nothing of the body is kept.
    static bool OpenRead(const std::string& address, int timeoutMs);
};

}  // namespace Engine
