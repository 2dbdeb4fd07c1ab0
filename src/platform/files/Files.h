#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Blocking file access. Failures are thrown as `std::runtime_error` and name the file.
namespace vespry::Files {

std::string read(const std::filesystem::path& path);

/// After a crash the file holds either its old or its new content. It is readable by its owner only; missing
/// folders are made.
void writeAtomically(const std::filesystem::path& path, std::string_view content);

void append(const std::filesystem::path& path, std::string_view content);

/// The folder that holds the running program.
std::filesystem::path programDirectory();

/// The game's folder under the XDG data directory.
std::filesystem::path defaultStorageDirectory();

} // namespace vespry::Files
