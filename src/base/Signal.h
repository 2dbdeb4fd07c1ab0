#pragma once

#include "base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vespry {

/// A list of listeners, each tied to its owner's lifetime and called in the order of connecting.
///
/// A listener may do anything: disconnect itself or others (they are not called any more), connect new ones (they
/// hear the next emission), emit again or destroy the signal. Emitting allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    /// To disconnect one listener of several, connect it under a `Lifetime` member of its own and renew that.
    void connect(const Lifetime& owner, Listener listener) {
        if (!mState)
            mState = std::make_shared<State>();
        mState->dropDead();
        mState->slots.push_back(std::make_unique<Slot>(Slot{owner.watch(), std::move(listener)}));
    }

    /// Removes all listeners of `owner`.
    void disconnect(const Lifetime& owner) {
        disconnectIf([&](const Slot& slot) { return slot.owner.watches(owner); });
    }

    void disconnectAll() {
        disconnectIf([](const Slot&) { return true; });
    }

    bool hasListeners() const {
        return mState && std::ranges::any_of(mState->slots, [](const auto& slot) { return slot->owner.alive(); });
    }

    void emit(Args... args) const {
        if (!mState)
            return;
        const Emission emission(mState);
        const auto& slots = emission.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->owner.alive())
                slots[i]->listener(args...);
        }
    }

private:
    struct Slot {
        Lifetime::Watch owner;
        Listener listener;
    };

    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        int emissions = 0;

        void dropDead() {
            if (emissions == 0)
                std::erase_if(slots, [](const auto& slot) { return !slot->owner.alive(); });
        }
    };

    /// Keeps the slots in place while their listeners run.
    struct Emission {
        explicit Emission(std::shared_ptr<State> running) : state(std::move(running)) { ++state->emissions; }
        Emission(const Emission&) = delete;
        ~Emission() {
            --state->emissions;
            state->dropDead();
        }

        std::shared_ptr<State> state;
    };

    template <class Predicate>
    void disconnectIf(Predicate matches) {
        if (!mState)
            return;
        for (auto& slot : mState->slots) {
            if (matches(*slot))
                slot->owner = {};
        }
        mState->dropDead();
    }

    std::shared_ptr<State> mState;
};

} // namespace vespry
