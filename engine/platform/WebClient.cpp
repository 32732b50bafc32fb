/*
 * Runs one blocking GET through a libcurl easy handle, which a unique_ptr frees on every return
 * path, and reduces the outcome to a bool.
 */
#include "engine/platform/WebClient.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {
namespace {

// The answer is only proof of a connection: read and forget it.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    // Returning less than the full byte count would make curl abort the transfer with a write
    // error.
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

bool WebClient::OpenRead(const std::string& address, int timeoutMs) {
    // Runs once per process; if it fails, later calls return false as well.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) return false;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return false;
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for time-outs, which matters in a multi-threaded program.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Discard);
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

}  // namespace Engine
