#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vespry::baker {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Makes the folder if need be. Another process sees the old file or the new one, never a half-written one.
void writeFile(const Path& file, std::string_view content);

/// Leaves an equal file alone, so that nothing that depends on it is rebuilt.
void writeFileIfChanged(const Path& file, std::string_view content);

/// A name beside `file` that no other thread or process is using.
Path scratchNameFor(const Path& file);

/// The listings are sorted, leave out hidden files, and are empty for a folder that does not exist.
std::vector<Path> foldersIn(const Path& folder);
std::vector<Path> filesIn(const Path& folder);
std::vector<Path> filesBelow(const Path& folder);

} // namespace vespry::baker
