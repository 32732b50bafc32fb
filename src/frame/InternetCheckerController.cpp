/*
 * Probes one address in a coroutine loop and turns the outcomes into status changes and an offline
 * countdown. The loop awaits a probe, whose result goes to TakeResult, and then waits out the
 * interval, so its next probe starts only after the last has ended. Each coroutine holds a WeakRef
 * to the controller and tests it after a wait before touching a member, as the controller may be
 * gone by then.
 */
#include "src/frame/InternetCheckerController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/WaitUntil.h"
#include "src/extensions/MyCancellation.h"

namespace GameScripts::InternetChecker {

using Core::Common::MyCancellation;

InternetCheckerController::InternetCheckerController(std::shared_ptr<Engine::IWebRequestClient> webRequestClient,
                                                     std::string pingURL)
    : _webRequestClient(std::move(webRequestClient)), _pingURL(std::move(pingURL)) {
    StartInternetChecking();
}

InternetCheckerController::~InternetCheckerController() = default;

void InternetCheckerController::StartInternetChecking() {
    if (_internetCheckerCancellation) _internetCheckerCancellation->Cancel();
    _isAutoChecking = true;
    _internetCheckerCancellation = std::make_shared<MyCancellation>();
    // The token is passed by value, so a loop keeps watching the one it was started with even
    // after the member holds a newer one.
    InternetCheckerCor(_internetCheckerCancellation).Forget();
}

Engine::Task<> InternetCheckerController::InternetCheckerCor(std::shared_ptr<MyCancellation> cancellation) {
    Engine::WeakRef<InternetCheckerController> self(this);
    while (self && _isAutoChecking && !cancellation->IsCancel()) {
        co_await CheckInternet();
        if (self) co_await Engine::Delay(RequestTimeIntervals * 1000, Engine::DelayType::Real);
    }
}

std::shared_ptr<Engine::WebRequest> InternetCheckerController::SendProbe() {
    try {
        return _webRequestClient->Get(_pingURL, MAXRespondTime);
    } catch (const std::exception& e) {
        // A probe that cannot even be sent is one more offline result; the loop must go on.
        Engine::Log::Exception(e);
        auto failed = std::make_shared<Engine::WebRequest>();
        failed->Finish(Engine::WebRequest::Result::ConnectionError, 0, e.what());
        return failed;
    }
}

Engine::Task<> InternetCheckerController::CheckInternet() {
    Engine::WeakRef<InternetCheckerController> self(this);
    // This local share keeps the request alive for the plain pointer in the condition, even when
    // the controller and its _webRequest are gone.
    std::shared_ptr<Engine::WebRequest> request = SendProbe();
    _webRequest = request;
    // The condition captures only a reference and a plain pointer: GCC 12 destroys the captures of a lambda
    // temporary in a co_await twice when the suspended frame is destroyed (a scheduler reset).
    co_await Engine::WaitUntil([&self, pending = request.get()] { return !self || pending->isDone(); });
    if (self) {
        _webRequest.reset();
        TakeResult(!request->IsNetworkError());
    }
}

void InternetCheckerController::TakeResult(bool result) {
    // Only a change goes on: as the status starts out false, a first probe that fails raises no
    // event and starts no countdown.
    if (result == _hasInternet) return;
    Engine::WeakRef<InternetCheckerController> self(this);
    _hasInternet = result;
    OnInternetStatusChange.Raise(result);
    if (!self) return;
    if (result) {
        _isNoInternetTimeOut = false;
        if (_timeOutCancellation) _timeOutCancellation->Cancel();
    } else {
        _timeOutCancellation = std::make_shared<MyCancellation>();
        TimeOutCor(_timeOutCancellation).Forget();
    }
}

// Cancelling does not cut the delay short: a cancelled countdown still sleeps its full 10 s, then
// finds its own token cancelled and raises nothing.
Engine::Task<> InternetCheckerController::TimeOutCor(std::shared_ptr<MyCancellation> cancellation) {
    Engine::WeakRef<InternetCheckerController> self(this);
    co_await Engine::Delay(NoInternetTimeOut * 1000, Engine::DelayType::Game);
    if (self && !cancellation->IsCancel()) {
        OnNoInternetTimeOutEvent.Raise();
        // Tested again because a handler of the event may have destroyed the controller.
        if (self) _isNoInternetTimeOut = true;
    }
}

}  // namespace GameScripts::InternetChecker
