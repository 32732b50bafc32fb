/*
 * Runs HTTP GET requests without blocking, through one libcurl multi handle shared by the client
 * and its requests. Get wraps an easy handle in a request that owns it, adds it to the multi and
 * polls at once; a pump coroutine then polls once per step until no transfer is left. Poll
 * collects the ended transfers, and Multi::Finish turns each into a result on its request.
 */
#include "engine/platform/CurlWebRequestClient.h"

#include <mutex>
#include <unordered_map>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Yield.h"

namespace Engine {
namespace {

void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The probes and pings want the status, not the page.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
    // libcurl takes any count other than the one it passed as a write error and aborts the
    // transfer, so the whole chunk is claimed: size 1 and count 1000 return 1000.
    return size * count;
}

class CurlRequest;

}  // namespace

class CurlWebRequestClient::Multi : public std::enable_shared_from_this<Multi> {
public:
    Multi() : _handle(curl_multi_init()) {
        if (!_handle) throw std::runtime_error("libcurl could not make its multi handle");
    }
    ~Multi() { curl_multi_cleanup(_handle); }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    bool Add(CURL* easy, WebRequest& request) {
        if (curl_multi_add_handle(_handle, easy) != CURLM_OK) return false;
        // Entered only after libcurl took the handle, so a failed add leaves nothing for Remove to
        // undo.
        _running.emplace(easy, &request);
        return true;
    }
    // A request dropped before its end leaves the transfer.
    void Remove(CURL* easy) {
        if (_running.erase(easy) > 0) curl_multi_remove_handle(_handle, easy);
    }

    void Poll();
    void EnsurePump();

private:
    static Task<> Pump(std::weak_ptr<Multi> weak);
    void Finish(CURL* easy, CURLcode code);

    CURLM* _handle;
    // Plain pointers that own nothing: they stay valid because the CurlRequest destructor calls
    // Remove before its memory goes.
    std::unordered_map<CURL*, WebRequest*> _running;
    bool _pumping = false;
};

namespace {

class CurlRequest final : public WebRequest {
public:
    CurlRequest(std::shared_ptr<CurlWebRequestClient::Multi> multi, CURL* easy)
        : _multi(std::move(multi)), _easy(easy) {
        _errorBuffer[0] = '\0';
    }
    ~CurlRequest() override {
        // libcurl wants a handle out of its multi before it is cleaned up, so this order matters.
        // For a finished request Remove finds no entry and does nothing.
        _multi->Remove(_easy);
        curl_easy_cleanup(_easy);
    }
    CURL* Easy() const { return _easy; }
    char* ErrorBuffer() { return _errorBuffer; }

private:
    std::shared_ptr<CurlWebRequestClient::Multi> _multi;  // the transfer's multi lives as long as its requests
    CURL* _easy;
    char _errorBuffer[CURL_ERROR_SIZE];
};

}  // namespace

void CurlWebRequestClient::Multi::Poll() {
    int stillRunning = 0;
    curl_multi_perform(_handle, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_handle, &left)) {
        // The result is passed by value because Finish removes the handle, which invalidates the
        // message.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void CurlWebRequestClient::Multi::Finish(CURL* easy, CURLcode code) {
    const auto found = _running.find(easy);
    if (found == _running.end()) return;
    WebRequest& request = *found->second;
    _running.erase(found);
    curl_multi_remove_handle(_handle, easy);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        char* detail = nullptr;
        // Get stored the request's own error buffer as the private pointer. libcurl may leave that
        // buffer empty, and then the general text for the code is used.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &detail);
        std::string error = detail && detail[0] ? detail : curl_easy_strerror(code);
        request.Finish(WebRequest::Result::ConnectionError, status, std::move(error));
    } else if (status >= 400) {
        // libcurl follows no redirect unless told to, so a 301 ends as Success with status 301,
        // while a 404 ends here with "HTTP 404".
        request.Finish(WebRequest::Result::ProtocolError, status, "HTTP " + std::to_string(status));
    } else {
        request.Finish(WebRequest::Result::Success, status);
    }
}

void CurlWebRequestClient::Multi::EnsurePump() {
    if (_pumping || _running.empty()) return;
    _pumping = true;
    // The weak pointer needs the multi to be owned by a shared_ptr, as the client's constructor
    // makes it.
    Pump(weak_from_this()).Forget();
}

Task<> CurlWebRequestClient::Multi::Pump(std::weak_ptr<Multi> weak) {
    // Also clears the flag when the scheduler drops this routine unfinished, so the next request starts a new one.
    struct Pumping {
        std::weak_ptr<Multi> multi;
        ~Pumping() {
            if (auto live = multi.lock()) live->_pumping = false;
        }
    } pumping{weak};
    while (true) {
        co_await Yield();
        // Locked for one step and not across the co_await, so a waiting pump does not keep a
        // dropped client's multi alive.
        const auto multi = weak.lock();
        if (!multi) co_return;
        multi->Poll();
        if (multi->_running.empty()) co_return;
    }
}

CurlWebRequestClient::CurlWebRequestClient() {
    EnsureCurlReady();
    _multi = std::make_shared<Multi>();
}

CurlWebRequestClient::~CurlWebRequestClient() = default;

std::shared_ptr<WebRequest> CurlWebRequestClient::Get(const std::string& url, int timeoutSeconds) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        auto failed = std::make_shared<WebRequest>();
        failed->Finish(WebRequest::Result::ConnectionError, 0, "libcurl could not make a request");
        return failed;
    }
    auto request = std::make_shared<CurlRequest>(_multi, easy);
    // The chain stops at the first option libcurl refuses. A timeout of 5 limits both the
    // connecting and the whole transfer to 5 seconds; zero or less sets neither and leaves
    // libcurl's defaults.
    const bool configured =
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DiscardBody) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->ErrorBuffer()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request->ErrorBuffer()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Isomerge") == CURLE_OK &&
        (timeoutSeconds <= 0 ||
         (curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds)) == CURLE_OK &&
          curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeoutSeconds)) == CURLE_OK));
    if (!configured || !_multi->Add(easy, *request)) {
        request->Finish(WebRequest::Result::ConnectionError, 0, "the request to " + url + " could not be set up");
        return request;
    }
    _multi->Poll();  // sent at once, not at the next frame
    // Comes after the poll: if that already ended the only transfer, no pump is started.
    _multi->EnsurePump();
    return request;
}

void CurlWebRequestClient::Poll() {
    _multi->Poll();
}

}  // namespace Engine
