#pragma once

#include <filesystem>
#include <string_view>

namespace vespry {

/// An empty directory that is removed, with all in it, when this object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    /// Writes a file, making the folders on its way, and answers its path.
    std::filesystem::path write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path mPath;
};

/// The root of the checkout, for tests that read source files or fixtures.
std::filesystem::path projectDirectory();

} // namespace vespry
