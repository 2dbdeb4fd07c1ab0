#pragma once

#include "base/Value.h"
#include "core/notification/PayloadValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vespry {

/// The payload of a task: named values, and for the debug log a name and a description. It comes from the pool and
/// is cleared when the send returns, so a receiver copies what it keeps.
///
///     int tab = data["tab"].toInt();
///     auto object = data["displayObject"].as<DisplayObject>();
///     auto callback = data.get<std::function<void()>>("callback");
class CNotificationData {
public:
    CNotificationData() = default;
    CNotificationData(const CNotificationData&) = delete;
    CNotificationData& operator=(const CNotificationData&) = delete;
    virtual ~CNotificationData() = default;

    /// None for a key that was never set.
    const Value& operator[](std::string_view key) const { return values.get(key); }
    bool has(std::string_view key) const { return !values.get(key).isNone(); }

    /// These two also take points, `std::function`s and vectors.
    template <class T>
    T get(std::string_view key) const {
        return PayloadValue::to<T>(values.get(key));
    }
    template <class T>
    void set(std::string_view key, const T& value) {
        if constexpr (PayloadValue::IS_TEXT<T>)
            entry(key) = recycledText(value);
        else
            entry(key) = PayloadValue::from(value);
    }

    virtual void dispose();
    /// Makes this payload a copy of the other.
    virtual void clone(const CNotificationData& other);
    /// Copies the other payload over this one, keeping the entries that it lacks.
    void merge(const CNotificationData& other);
    virtual std::string getTraceString() const;

    std::optional<std::string> name;
    std::optional<std::string> description;
    ValueMap values;

protected:
    /// A typed name for one entry: write it with `data.time = 2`, read it with `data.time()`.
    template <class T>
    class Property {
    public:
        Property(CNotificationData* owner, std::string_view key) : mOwner(*owner), mKey(key) {}
        Property(const Property&) = delete;

        void operator=(const std::conditional_t<PayloadValue::IS_TEXT<T>, std::string_view, T>& value) {
            mOwner.set(mKey, value);
        }
        template <class Enum>
        requires(std::is_enum_v<Enum>&& std::is_same_v<T, int>) void operator=(Enum value) { mOwner.set(mKey, value); }

        T operator()() const { return mOwner.get<T>(mKey); }
        bool isSet() const { return mOwner.has(mKey); }
        std::optional<T> optional() const { return isSet() ? std::optional((*this)()) : std::nullopt; }
        T valueOr(T fallback) const { return isSet() ? (*this)() : fallback; }

    private:
        CNotificationData& mOwner;
        std::string_view mKey;
    };
    using Text = Property<std::string>;

    /// Writes the entries that every payload of the class starts with.
    virtual void setDefaults() {}

private:
    friend class CNotificationDataFactory;

    Value& entry(std::string_view key);
    std::string recycledText(std::string_view text);

    /// The memory of earlier keys and texts, so that filling the payload again allocates nothing.
    std::vector<std::string> mSpareTexts;
};

/// One entry of a plain payload, for `send(task, {{"key", value}, ...})`.
struct PayloadEntry {
    template <class T>
    PayloadEntry(std::string_view entryKey, const T& entryValue) : key(entryKey) {
        if constexpr (PayloadValue::IS_TEXT<T>)
            text = entryValue;
        else
            value = PayloadValue::from(entryValue);
    }

    std::string_view key;
    /// A text is only looked at until the payload copies it.
    std::optional<std::string_view> text;
    Value value;
};

} // namespace vespry
