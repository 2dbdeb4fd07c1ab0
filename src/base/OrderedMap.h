#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

/// A small map from texts that keeps its keys in the order of insertion, so that walking it is the same in every run.
/// Look-ups are linear; inserting and erasing invalidate references and iterators.
template <class T>
class OrderedMap {
public:
    using value_type = std::pair<std::string, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            set(key, value);
    }

    /// Null when the key is absent.
    const T* find(std::string_view key) const {
        for (const auto& entry : mEntries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    T* find(std::string_view key) { return const_cast<T*>(std::as_const(*this).find(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    /// The value, or an empty one when the key is absent.
    const T& get(std::string_view key) const {
        static const T ABSENT{};
        const T* value = find(key);
        return value ? *value : ABSENT;
    }

    /// Inserts an empty value when the key is absent.
    T& operator[](std::string_view key) {
        T* value = find(key);
        return value ? *value : mEntries.emplace_back(std::string(key), T{}).second;
    }

    /// A key that is already there keeps its place.
    void set(std::string_view key, T value) { (*this)[key] = std::move(value); }

    /// For a key that is known to be absent; it takes over the key's memory.
    void append(std::string key, T value) { mEntries.emplace_back(std::move(key), std::move(value)); }

    bool erase(std::string_view key) {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& each) { return each.first == key; });
        if (entry == end())
            return false;
        mEntries.erase(entry);
        return true;
    }

    void clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }

    iterator begin() { return mEntries.begin(); }
    iterator end() { return mEntries.end(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

    /// The order of the keys does not count.
    bool operator==(const OrderedMap& other) const {
        return size() == other.size() && std::all_of(begin(), end(), [&](const value_type& entry) {
                   const T* value = other.find(entry.first);
                   return value && *value == entry.second;
               });
    }

private:
    std::vector<value_type> mEntries;
};

} // namespace vespry
