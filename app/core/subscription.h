#pragma once
// A callback a port keeps for whoever gave it. The giver holds the Subscription; the port holds
// a CallbackSlot, which calls the callback only while that Subscription lives. Either may be
// destroyed first: a Subscription ending after its port touches nothing, and a port never
// calls a callback whose giver has gone.

#include <functional>
#include <memory>

namespace lumika {

class CallbackSlot;

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Ends it now: the callback is not called again.
    void reset();

private:
    friend class CallbackSlot;
    struct State;
    Subscription(std::weak_ptr<State> slot, unsigned long long generation)
        : slot_(std::move(slot)), generation_(generation) {}

    std::weak_ptr<State> slot_;
    unsigned long long generation_ = 0;
};

// The port's side: one callback at a time, a new one taking the place of the last.
class CallbackSlot {
public:
    // `released` runs when the callback held goes, its Subscription ended while the port lives,
    // so that the port can stop watching what nobody listens to any more.
    explicit CallbackSlot(std::function<void()> released = {});

    Subscription hold(std::function<void()> callback);
    // Calls the callback held, if any; it may end its own Subscription while it runs.
    void operator()() const;
    bool holds() const;

private:
    std::shared_ptr<Subscription::State> state_;
};

} // namespace lumika
