/*
 * Pins down who may end a callback and when. hold() puts a callback into the slot and hands back a
 * Subscription; ending that one empties the slot and runs the release function, unless the slot is
 * gone or holds a newer callback.
 */
#include "core/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lumika {
namespace {

TEST(Subscription, EitherSideMayGoFirst) {
    int calls = 0, released = 0;
    {
        auto slot = std::make_unique<CallbackSlot>([&] { ++released; });
        Subscription s = slot->hold([&] { ++calls; });
        (*slot)();
        slot.reset(); // the port first: the subscription ending later touches nothing
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(released, 0);

    CallbackSlot slot([&] { ++released; });
    {
        Subscription s = slot.hold([&] { ++calls; });
    } // the giver first: the port is told, and calls nothing more
    slot();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(slot.holds());
}

TEST(Subscription, AnOlderOneEndsNothingOfTheCallbackThatReplacedIt) {
    int first = 0, second = 0, released = 0;
    CallbackSlot slot([&] { ++released; });
    std::optional<Subscription> old(slot.hold([&] { ++first; }));
    Subscription now = slot.hold([&] { ++second; });
    // The slot already belongs to `second`, so ending the replaced subscription neither empties it
    // nor counts as a release.
    old.reset();
    slot();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(released, 0);
    Subscription moved = std::move(now);
    now.reset(); // moved from: holds nothing
    slot();
    EXPECT_EQ(second, 2);
    moved.reset();
    EXPECT_EQ(released, 1);
}

TEST(Subscription, ACallbackMayEndItselfWhileItRuns) {
    CallbackSlot slot;
    int calls = 0;
    std::optional<Subscription> s;
    // The callback ends its own subscription in mid-call, so the second slot() finds nothing to
    // run and calls stays 1.
    s.emplace(slot.hold([&] {
        ++calls;
        s.reset();
    }));
    slot();
    slot();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace lumika
