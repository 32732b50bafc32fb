#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/Task.h"

namespace Engine {
class IWebRequestClient;
class WebRequest;
}  // namespace Engine

namespace Core::Common {
class MyCancellation;
}

namespace GameScripts::InternetChecker {

// Whether the device reaches the internet: from its construction on it probes an address at once and then again
// 20 s of real time after each probe ends, for the whole life of the application. Every network failure only reads
// as offline; a server that answers with an error status is still online.
class InternetCheckerController : public Engine::Liveness {
public:
    static constexpr int RequestTimeIntervals = 20;  // seconds of real time from the end of one probe to the next
    static constexpr int MAXRespondTime = 7;         // seconds: the probe's time-out
    static constexpr int NoInternetTimeOut = 10;     // seconds of game time from going offline to the time-out event

    InternetCheckerController(std::shared_ptr<Engine::IWebRequestClient> webRequestClient, std::string pingURL);
    ~InternetCheckerController() override;

    // False until a probe succeeds.
    bool HasInternet() const { return _hasInternet; }
    bool IsAutoChecking() const { return _isAutoChecking; }
    bool IsNoInternetTimeOut() const { return _isNoInternetTimeOut; }
    const std::string& PingURL() const { return _pingURL; }

    Engine::Event<bool> OnInternetStatusChange;
    Engine::Event<> OnNoInternetTimeOutEvent;

private:
    void StartInternetChecking();
    Engine::Task<> InternetCheckerCor(std::shared_ptr<Core::Common::MyCancellation> cancellation);
    Engine::Task<> CheckInternet();
    // Sets the status, tells it, and starts or cancels the offline countdown.
    void TakeResult(bool result);
    Engine::Task<> TimeOutCor(std::shared_ptr<Core::Common::MyCancellation> cancellation);
    std::shared_ptr<Engine::WebRequest> SendProbe();

    std::shared_ptr<Engine::IWebRequestClient> _webRequestClient;
    std::string _pingURL;
    std::shared_ptr<Engine::WebRequest> _webRequest;
    std::shared_ptr<Core::Common::MyCancellation> _internetCheckerCancellation;
    std::shared_ptr<Core::Common::MyCancellation> _timeOutCancellation;
    bool _hasInternet = false;
    bool _isAutoChecking = false;
    bool _isNoInternetTimeOut = false;
};

}  // namespace GameScripts::InternetChecker
