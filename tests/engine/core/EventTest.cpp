#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Event;
using Engine::SubscriptionId;

TEST(Event, CallsHandlersSubscribedWhenTheRaiseBeganInOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);                                    // removed during the raise: still called
        event.Subscribe([&](int) { calls.push_back("late"); });       // added during the raise: not called
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });

    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7", "third 7"}));

    calls.clear();
    event.Raise(8);  // the second is gone now, the late one hears this raise (and adds another late one)
    EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "third 8", "late"}));
}

TEST(Event, ScopedSubscriptionUnsubscribesAtScopeEnd) {
    Event<> event;
    int calls = 0;
    {
        Engine::ScopedSubscription sub(event, [&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}
