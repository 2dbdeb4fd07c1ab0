#pragma once

#include <memory>
#include <utility>

namespace vespry {

/// The span in which an owner wants to be called back. Listeners, tween callbacks, timers and replies keep a `Watch`
/// on their owner's lifetime and stay silent once it has ended, so their lambdas can safely capture `this`.
class Lifetime {
public:
    /// A copyable view of a lifetime. One that watches nothing is never alive.
    class Watch {
    public:
        Watch() = default;

        bool alive() const { return mAlive && *mAlive; }
        bool watches(const Lifetime& lifetime) const { return mAlive == lifetime.mAlive; }

    private:
        friend class Lifetime;
        explicit Watch(std::shared_ptr<const bool> alive) : mAlive(std::move(alive)) {}

        std::shared_ptr<const bool> mAlive;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /// For callbacks that capture nothing that could go away.
    static const Lifetime& forever() {
        static const Lifetime lifetime;
        return lifetime;
    }

    bool alive() const { return *mAlive; }
    Watch watch() const { return Watch(mAlive); }

    /// Wraps `callback` so that calling it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (watch.alive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    void end() { *mAlive = false; }

    /// Silences everything tied to this lifetime so far, and begins anew.
    void renew() {
        end();
        mAlive = std::make_shared<bool>(true);
    }

private:
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vespry
