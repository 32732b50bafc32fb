/*
 * Checks how an event raised on the network thread reaches a listener on the main thread, and what
 * cancels it on the way. The fixture ties an event to a listener through a handoff, by either of
 * two delivery ways. A test subscribes, raises from another thread, changes something while the
 * event is pending and then runs one frame, which is when delivery takes place. The listener
 * stores the value and whether it ran on the main thread, so delivery on the wrong thread fails
 * too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/services/ads/AdEvent.h"
#include "src/ads/AdEventHandoff.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace Modules::Ads::Formats {
namespace {

struct Listener : Engine::Liveness {
    void Heard(int value) {
        heard.push_back(value);
        mainThread.push_back(Engine::TaskScheduler::Instance().IsMainThread());
    }
    std::vector<int> heard;
    std::vector<bool> mainThread;
};

enum class Way { Posted, Continued };

class AdEventHandoffTest : public TaskFixture {
protected:
    void Subscribe(Way way) {
        // Begin comes first, so subscribing again also drops what the earlier subscription still
        // had on its way.
        handoff.Begin();
        if (way == Way::Posted)
            handoff.Posted(event, *listener, &Listener::Heard);
        else
            handoff.Continued(event, *listener, &Listener::Heard);
    }
    // The ad network raises its events on its own thread.
    void RaiseOnTheNetworkThread(int value) {
        std::thread network([this, value] { event.Raise(value); });
        // Joining completes the raise before the test goes on, so what follows is sure to fall
        // between the raise and the next frame.
        network.join();
    }

    // Members are destroyed in reverse order, so the handoff goes first, while the listener and
    // the event still exist.
    Engine::Ads::AdEvent<int> event;
    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
    AdEventHandoff handoff;
};

// What happens between the raise on the network thread and the main thread's next update step decides who hears it.
TEST_F(AdEventHandoffTest, AnEventOnItsWayReachesTheOwnerOnlyWhileItsSubscriptionStands) {
    struct Case {
        std::string name;
        std::function<void(AdEventHandoff&)> meanwhile;
        std::vector<int> heard;
    };
    const std::vector<Case> cases = {
        {"nothing", [](AdEventHandoff&) {}, {7}},
        {"the owner unsubscribed and lives on", [](AdEventHandoff& h) { h.End(); }, {}},
        {"the owner subscribed anew to another ad", [](AdEventHandoff& h) { h.Begin(); }, {}},
    };
    for (const Way way : {Way::Posted, Way::Continued}) {
        for (const Case& c : cases) {
            const std::string name = c.name + (way == Way::Posted ? " (posted)" : " (continued)");
            listener = std::make_unique<Listener>();
            Subscribe(way);
            RaiseOnTheNetworkThread(7);
            EXPECT_TRUE(listener->heard.empty()) << name << ": nothing runs on the network thread";
            c.meanwhile(handoff);
            Frame();
            EXPECT_EQ(listener->heard, c.heard) << name;
            // Compares length and content: one true for each value heard, and an empty list where
            // nothing should arrive.
            EXPECT_EQ(listener->mainThread, std::vector<bool>(c.heard.size(), true)) << name;
            handoff.End();
        }
    }
}

TEST_F(AdEventHandoffTest, AnEndedSubscriptionLeavesTheEventAndAGoneOwnerHearsNothing) {
    Subscribe(Way::Posted);
    EXPECT_TRUE(event.HasSubscribers());
    handoff.End();
    EXPECT_FALSE(event.HasSubscribers());
    RaiseOnTheNetworkThread(1);
    Frame();
    EXPECT_TRUE(listener->heard.empty());

    Subscribe(Way::Posted);
    RaiseOnTheNetworkThread(2);
    listener.reset();
    Frame();  // the posted work finds its owner gone and does nothing
    EXPECT_TRUE(logged.empty());
}

TEST_F(AdEventHandoffTest, ASubscriptionMayOutliveItsEventAndAnEventItsSubscriptions) {
    auto early = std::make_unique<Engine::Ads::AdEvent<int>>();
    handoff.Posted(*early, *listener, &Listener::Heard);
    early.reset();
    handoff.End();  // lets go of an event that is gone

    Subscribe(Way::Posted);
    // Assigning a fresh handoff has to drop the old subscription just as End does, so the 3 raised
    // next finds no subscriber.
    handoff = AdEventHandoff();
    event.Raise(3);
    Frame();
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace Modules::Ads::Formats
