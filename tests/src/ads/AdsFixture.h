#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "support/AdNetworkHost.h"

namespace Modules::Ads::Testing {

// The answers a show request got, and whether each came on the main thread.
template <typename Status>
class Answers {
public:
    std::function<void(Status)> Callback() {
        return [this](Status status) {
            _statuses.push_back(status);
            _onMain = _onMain && std::this_thread::get_id() == _main;
        };
    }
    const std::vector<Status>& Statuses() const { return _statuses; }
    bool OnMainThread() const { return _onMain; }

private:
    std::vector<Status> _statuses;
    std::thread::id _main = std::this_thread::get_id();
    bool _onMain = true;
};

class AdsFixture : public ::testing::Test {
protected:
    Engine::Testing::AdNetworkHost _host;
};

}  // namespace Modules::Ads::Testing
