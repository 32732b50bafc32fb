#pragma once

#include <string>
#include <utility>

namespace Engine::Ads {

// Why a load or a show failed. Load codes: 0 internal error, 1 invalid request, 2 network error, 3 no fill.
// Show codes: 0 internal error, 1 the ad was already shown, 2 the ad is not ready, 4 another ad is on screen.
class AdError {
public:
    static constexpr int InternalError = 0;
    static constexpr int InvalidRequest = 1;
    static constexpr int NetworkError = 2;
    static constexpr int NoFill = 3;
    static constexpr int AdReused = 1;
    static constexpr int NotReady = 2;
    static constexpr int AnotherAdShowing = 4;

    AdError(int code, std::string message) : _code(code), _message(std::move(message)) {}

    int GetCode() const { return _code; }
    const std::string& GetMessage() const { return _message; }

private:
    int _code;
    std::string _message;
};

}  // namespace Engine::Ads
