#pragma once

#include "base/Object.h"

#include <memory>
#include <type_traits>

namespace vespry {

/// Remembers the order in which singletons were made, so that one process can end the game and start it again.
namespace Singletons {

void add(void (*destroy)());

/// Destroys all singletons, the youngest first, and frees what they owned.
void destroyAll();

} // namespace Singletons

/// Gives `T` its `getInstance()`. `T` keeps its constructor private and names `Singleton<T>` as a friend.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance()) {
            if constexpr (std::is_base_of_v<Object, T>)
                instance() = Object::adopt(new T);
            else
                instance().reset(new T);
            Singletons::add([] { instance().reset(); });
        }
        return *instance();
    }

    /// The instance if there is one: for destructors, which must not bring it back.
    static T* findInstance() { return instance().get(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::shared_ptr<T>& instance() {
        static auto* owner = new std::shared_ptr<T>;
        return *owner;
    }
};

} // namespace vespry
