#pragma once

#include "slots/online/network/plugins/INetworkPlugin.h"

#include <deque>
#include <optional>
#include <utility>

namespace vespry {

/// A plugin that is a small state machine. Handlers only choose the next state, and the next update does the work of
/// entering it. So the last choice before an update counts, and choosing the current state does nothing unless it is
/// chosen again on purpose.
class StatePlugin : public INetworkPlugin {
public:
    void update() final {
        const bool again = std::exchange(mEnterAgain, std::nullopt) == mNextState;
        if (mNextState != mState || again) {
            mState = mNextState;
            changeState(mState);
        }
    }

    bool needLogin() const override { return false; }
    bool hasPendingCommands() const final { return !mPendingCommands.empty(); }

    CommandPtr getPendingCommand() final {
        CommandPtr command = std::move(mPendingCommands.front());
        mPendingCommands.pop_front();
        return command;
    }

protected:
    explicit StatePlugin(int state) : mState(state), mNextState(state) {}

    /// The work of entering the state.
    virtual void changeState(int state) = 0;

    /// Puts the plugin into a state at once, without the work of entering it.
    void jumpTo(int state) {
        mState = mNextState = state;
        mEnterAgain.reset();
    }
    /// Chooses a state that the next update enters anew even when it is the current one: a fresh start of what
    /// entering it begins. A later choice of another state before the update still counts instead.
    void chooseAgain(int state) {
        mNextState = state;
        mEnterAgain = state;
    }
    /// A listener that chooses that state, whatever the event.
    auto choosing(int state) {
        return [this, state](const NetworkEvent&) { mNextState = state; };
    }

    template <class Command, class... Arguments>
    void queue(Arguments&&... arguments) {
        mPendingCommands.push_back(create<Command>(std::forward<Arguments>(arguments)...));
    }

    int mState;
    int mNextState;

private:
    std::optional<int> mEnterAgain;
    std::deque<CommandPtr> mPendingCommands;
};

} // namespace vespry
