#pragma once

#include "base/Singleton.h"
#include "core/notification/CNotificationData.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vespry {

/// The pool that all payloads come from: one list per payload class, grown on demand and never shrunk, so that
/// sending a task allocates nothing. Senders use `pooled<T>()`, which gives the payload back by itself.
class CNotificationDataFactory : public Singleton<CNotificationDataFactory> {
public:
    static constexpr std::size_t GROWTH_MIN_SIZE = 1;
    static constexpr std::size_t GROWTH_MAX_SIZE = 6;

    CNotificationData& getObject() { return getTypedObject<CNotificationData>(); }

    /// A payload of exactly that class, holding only the class's defaults.
    template <class T>
    T& getTypedObject() {
        return static_cast<T&>(take(typeid(T), [] { return std::unique_ptr<CNotificationData>(new T); }));
    }

    /// Clears the payload and makes it available again. One that the pool did not hand out is left alone.
    void freeObject(CNotificationData& data);
    /// Forgets every pool. No payload may be in use.
    void empty();

    std::size_t poolSize(std::type_index type) const;

private:
    friend class Singleton<CNotificationDataFactory>;
    CNotificationDataFactory() = default;

    struct Slot {
        std::unique_ptr<CNotificationData> data;
        bool used = false;
    };
    using Pool = std::vector<Slot>;

    CNotificationData& take(std::type_index type, std::unique_ptr<CNotificationData> (*make)());
    static void traceOccupation(const Pool& pool);

    std::unordered_map<std::type_index, Pool> mPools;
};

/// A payload on loan from the pool until the end of the scope.
template <class T>
class [[nodiscard]] Pooled {
public:
    Pooled() : mData(&CNotificationDataFactory::getInstance().getTypedObject<T>()) {}
    Pooled(Pooled&& other) noexcept : mData(std::exchange(other.mData, nullptr)) {}
    Pooled& operator=(Pooled&&) = delete;

    ~Pooled() {
        if (mData != nullptr) {
            CNotificationDataFactory::getInstance().freeObject(*mData);
        }
    }

    T* get() const { return mData; }
    T* operator->() const { return mData; }
    T& operator*() const { return *mData; }

private:
    T* mData;
};

template <class T = CNotificationData>
Pooled<T> pooled() {
    return {};
}

} // namespace vespry
