#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace vespry {

class CButtonExtended;

/// What a button does when it is triggered: nothing, or a callback that takes the button or no argument at all.
class ButtonAction {
public:
    ButtonAction(std::nullptr_t = nullptr) {}

    template <std::invocable<CButtonExtended&> Callback>
    requires(!std::same_as<Callback, ButtonAction>) ButtonAction(Callback callback) : mCallback(std::move(callback)) {}

    template <std::invocable<> Callback>
    ButtonAction(Callback callback) : mCallback([callback](CButtonExtended&) mutable { callback(); }) {}

    ButtonAction(std::function<void()> callback) {
        if (callback)
            mCallback = [callback](CButtonExtended&) { callback(); };
    }

    explicit operator bool() const { return static_cast<bool>(mCallback); }

    /// Calls a copy, because the callback may replace or clear this action.
    void operator()(CButtonExtended& button) const {
        if (const auto callback = mCallback)
            callback(button);
    }

private:
    std::function<void(CButtonExtended&)> mCallback;
};

} // namespace vespry
