#pragma once

#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/runtime/EngineServices.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Testing {

// A simulated ad network on a manual clock, installed for one test, and the frame loop's update step. A frame moves
// the network's clock and the game's clock on by the same 20 ms, waits until the network has raised everything due,
// then runs the update step, where the handed-over work and the waits resume.
class AdNetworkHost {
public:
    static constexpr int FrameMs = 20;

    explicit AdNetworkHost(Ads::AdNetworkSettings settings = QuietSettings())
        : _network(std::make_shared<Ads::AdNetwork>(settings, Ads::AdNetwork::Clock::Manual)) {
        TaskScheduler::Instance().Update();  // the test's thread is the main thread
        Ads::AdNetwork::Install(_network);
    }
    // The network is taken down with the engine's services.
    ~AdNetworkHost() = default;
    AdNetworkHost(const AdNetworkHost&) = delete;
    AdNetworkHost& operator=(const AdNetworkHost&) = delete;

    // Every ad served at once after fixed delays; nothing fails; a shown ad stays until closed.
    static Ads::AdNetworkSettings QuietSettings() {
        Ads::AdNetworkSettings settings;
        settings.seed = 7;
        settings.initializeDelayMs = 100;
        settings.showDelayMs = 40;
        settings.closeAfterMs = -1;
        for (auto& format : settings.formats) format.loadDelayMs = 200;
        return settings;
    }

    Ads::AdNetwork& Network() { return *_network; }
    void Change(const std::function<void(Ads::AdNetworkSettings&)>& change) {
        auto settings = _network->Settings();
        change(settings);
        _network->SetSettings(settings);
    }

    void Frame() {
        _network->Advance(FrameMs);
        Time::Advance(FrameMs / 1000.0f);
        TaskScheduler::Instance().Update();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the condition holds (tested before each); false when maxFrames ran out first.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // The viewer closes the ad on screen, and the frame after that.
    bool CloseAd(bool watchedToEnd) {
        const bool closed = _network->CloseOnScreenAd(watchedToEnd);
        Frame();
        return closed;
    }

private:
    EngineServices _engine;
    std::shared_ptr<Ads::AdNetwork> _network;
};

}  // namespace Engine::Testing
