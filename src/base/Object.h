#pragma once

#include "base/Lifetime.h"

#include <memory>
#include <utility>

namespace vespry {

/// The base of everything made by `create`: display objects, components, popups, tweens, definitions and commands.
///
/// Callbacks in this game close their own popup and tear down the screen that is calling them. So an object that loses
/// its last owner is not freed but parked: its lifetime ends at once, and its memory stays valid until the frame loop
/// calls `freeParked`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Lifetime& lifetime() const { return mLifetime; }

    /// Takes over a freshly constructed object and runs its second construction step. Use `create`, unless the
    /// constructor is private.
    template <class T>
    static std::shared_ptr<T> adopt(T* object) {
        std::shared_ptr<T> owner(object, &Object::park);
        static_cast<Object*>(object)->onCreate();
        return owner;
    }

    /// Frees what is parked, and what that parks in turn. Call it only between frames.
    static void freeParked();

protected:
    Object() = default;

    /// The second construction step, in which virtual calls and `sharedFrom(this)` work.
    /// An override calls its base's first.
    virtual void onCreate() {}

    /// Silences every callback tied to this object, for good: for `dispose` and `destroy`.
    void endLifetime() { mLifetime.end(); }

private:
    static void park(Object* object);

    Lifetime mLifetime;
};

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    return Object::adopt(new T(std::forward<Args>(args)...));
}

/// A further owner of `object`; null if it is null or has already lost its last owner.
template <class T>
std::shared_ptr<T> sharedFrom(T* object) {
    auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(std::move(owner), object) : nullptr;
}

} // namespace vespry
