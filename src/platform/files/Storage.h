#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// The directory in which the game keeps the player's files. Names are relative to it and can't lead out of it.
class Storage {
public:
    /// Makes the directory, for its owner only. Throws when it can't.
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return mDirectory; }
    std::filesystem::path pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    /// Nothing when the file is missing or can't be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Atomic. A failure (a full disk) is logged and answers false.
    bool write(std::string_view name, std::string_view content);
    bool append(std::string_view name, std::string_view content);
    void remove(std::string_view name);

private:
    std::filesystem::path mDirectory;
};

} // namespace vespry
