#pragma once

#include <memory>
#include <string>

#include "engine/platform/WebRequest.h"

namespace Engine {

// HTTP and HTTPS on libcurl's multi interface, driven from the frame loop: while a request is in flight a routine on
// the task scheduler lets libcurl do the work that is ready, once per update step, so no frame ever waits on the
// network. Only http and https addresses are followed; TLS peers are verified.
class CurlWebRequestClient final : public IWebRequestClient {
public:
    CurlWebRequestClient();
    ~CurlWebRequestClient() override;
    CurlWebRequestClient(const CurlWebRequestClient&) = delete;
    CurlWebRequestClient& operator=(const CurlWebRequestClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, int timeoutSeconds) override;
    // Does the ready work and finishes the requests that have ended; the frame-loop routine calls it.
    void Poll();

    class Multi;

private:
    std::shared_ptr<Multi> _multi;
};

}  // namespace Engine
