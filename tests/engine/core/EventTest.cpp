#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Event;
using Engine::ScopedSubscription;

TEST(Event, CallsHandlersSubscribedWhenTheRaiseBeganInOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    std::vector<ScopedSubscription> late;
    ScopedSubscription second;
    const auto first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();  // removed during the raise: still called
        late.push_back(event.Subscribe([&](int) { calls.push_back("late"); }));  // added during the raise: not called
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    const auto third = event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });

    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7", "third 7"}));

    calls.clear();
    event.Raise(8);  // the second is gone now, the late one hears this raise (and adds another late one)
    EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "third 8", "late"}));
}

TEST(Event, AnEventOutlivingItsSubscriptionNoLongerCallsIt) {
    Event<> event;
    int calls = 0;
    {
        const auto subscription = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, ASubscriptionOutlivingItsEventEndsQuietly) {
    ScopedSubscription subscription;
    ScopedSubscription moved;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
        moved = event.Subscribe([] {});
    }
    subscription.Reset();  // the event is gone: nothing to let go of, nothing touched
    ScopedSubscription taken = std::move(moved);
}

TEST(Event, AHandlerMayDestroyTheEventItIsRaisedBy) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    const auto ending = owner->changed.Subscribe([&] { owner.reset(); });
    const auto after = owner->changed.Subscribe([&] { ++calls; });

    owner->changed.Raise();
    EXPECT_FALSE(owner);
    EXPECT_EQ(calls, 1);  // subscribed when the raise began: still called, though its event has gone
}

TEST(Event, AHandlerThatHoldsItsOwnSubscriptionAnswersOnceAndMayBeCleared) {
    Event<int> event;
    std::vector<int> heard;
    for (int i = 0; i < 2; ++i) {
        auto once = std::make_shared<ScopedSubscription>();
        *once = event.Subscribe([once, &heard](int v) {
            once->Reset();
            heard.push_back(v);
        });
    }
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));
    EXPECT_FALSE(event.HasSubscribers());

    auto unanswered = std::make_shared<ScopedSubscription>();
    *unanswered = event.Subscribe([unanswered](int) {});
    unanswered.reset();
    event.Clear();  // the handler's own subscription lets go while the list is dropped
    EXPECT_FALSE(event.HasSubscribers());
}
