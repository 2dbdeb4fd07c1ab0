#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class Storage;

/// Small texts kept encrypted across starts, under a key made for this installation.
///
/// It holds the only key to a guest's account, so a store that can't be read is never overwritten: it is moved to a
/// folder of its own, with its key, and an empty one takes its place.
class KeyStore {
public:
    explicit KeyStore(Storage& storage);

    std::optional<std::string> get(std::string_view key) const;
    /// Saves at once. When saving fails the value lasts for this run only, and the answer is false.
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    bool clear();

    /// Where a damaged store was set aside at this start, if one was.
    const std::optional<std::filesystem::path>& damagedStore() const { return mDamagedStore; }

private:
    bool load();
    bool save();
    void setAside();

    Storage& mStorage;
    std::string mSecretKey;
    std::map<std::string, std::string, std::less<>> mEntries;
    std::optional<std::filesystem::path> mDamagedStore;
};

} // namespace vespry
