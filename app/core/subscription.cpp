/*
 * The slot owns the shared state. A handle has a weak pointer to it and the generation hold() gave
 * out. Ending the handle drops the callback only if that generation is still current.
 */
#include "core/subscription.h"

#include <utility>

namespace lumika {

struct Subscription::State {
    std::shared_ptr<const std::function<void()>> callback;
    unsigned long long generation = 0; // of the callback held: an older Subscription ends nothing
    std::function<void()> released;
};

Subscription::Subscription(Subscription&& other) noexcept
    : slot_(std::move(other.slot_)), generation_(other.generation_) {
    other.slot_.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        slot_ = std::move(other.slot_);
        generation_ = other.generation_;
        other.slot_.reset();
    }
    return *this;
}

void Subscription::reset() {
    // The lock keeps the state alive until released() returns, even if that destroys the
    // CallbackSlot.
    const auto state = slot_.lock();
    slot_.reset();
    // After two hold() calls the state is at generation 2: ending the first handle compares 1 with
    // 2 and leaves the newer callback alone.
    if (!state || state->generation != generation_ || !state->callback)
        return;
    // Emptied before released() runs, so holds() is already false there.
    state->callback.reset();
    if (state->released)
        state->released();
}

CallbackSlot::CallbackSlot(std::function<void()> released)
    : state_(std::make_shared<Subscription::State>()) {
    state_->released = std::move(released);
}

Subscription CallbackSlot::hold(std::function<void()> callback) {
    state_->callback = std::make_shared<const std::function<void()>>(std::move(callback));
    return {state_, ++state_->generation};
}

void CallbackSlot::operator()() const {
    // A copy of the pointer keeps the callback alive while it runs, even if it ends itself.
    if (const auto callback = state_->callback; callback && *callback)
        (*callback)();
}

bool CallbackSlot::holds() const {
    return state_->callback != nullptr;
}

} // namespace lumika
