#pragma once

#include "base/Value.h"
#include "server/game/ProtocolError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vespry::server {

/// Reads an object of a packet strictly: a member that is missing or of another type turns the packet down.
class Arguments {
public:
    explicit Arguments(const Value& object) : mObject(object) {}

    bool has(std::string_view key) const { return mObject.has(key); }
    std::string text(std::string_view key) const;
    /// A whole number, not below 0.
    std::int64_t whole(std::string_view key) const;
    bool flag(std::string_view key) const;
    const ValueList& list(std::string_view key) const;

    /// The entry of the table whose sku the member is.
    template <class T>
    const T& entry(std::string_view key, const OrderedMap<T>& table) const {
        const T* found = table.find(text(key));
        if (!found)
            reject(key);
        return *found;
    }

private:
    static void expect(bool isValid, std::string_view key);
    [[noreturn]] static void reject(std::string_view key);

    const Value& mObject;
};

} // namespace vespry::server
