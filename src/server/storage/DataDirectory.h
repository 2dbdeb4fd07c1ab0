#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vespry::server {

/// The folder with the server's files, locked against every other server for as long as this lives. The system frees
/// the lock of a process that is killed. Failures throw a `ServerError`.
class DataDirectory {
public:
    explicit DataDirectory(std::filesystem::path path);
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

    /// The path of a file that only the owner can read; it is made, empty, when missing.
    std::filesystem::path privateFile(std::string_view name) const;
    /// The content of a private file, which is made with `fresh` when missing. One of another length is damaged.
    std::string readOrCreate(std::string_view name, const std::string& fresh) const;

private:
    std::filesystem::path mPath;
    int mLock;
};

/// Throws a `ServerError` that names the file.
std::string readFile(const std::filesystem::path& file);

} // namespace vespry::server
