/*
 * Reads, writes and lists files for the rest of the baker. Writing goes through a scratch file
 * that is renamed into place, and listings come sorted and without names that start with a dot,
 * which scratch names do.
 */
#include "baker/common/Files.h"

#include "baker/common/BakeError.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace vespry::baker {

namespace fs = std::filesystem;

namespace {

template <typename Iterator>
std::vector<Path> list(const Path& folder, fs::file_type type) {
    std::vector<Path> found;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder))
        return found;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        if (entry.status().type() == type && !entry.path().filename().string().starts_with('.'))
            found.push_back(entry.path());
    }
    // Directory order is unspecified, and digests are built from these lists, so an unsorted one
    // could change them for no reason.
    std::ranges::sort(found);
    return found;
}

} // namespace

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw BakeError(file, "cannot be read");
    std::string content(fs::file_size(file), '\0');
    in.read(content.data(), std::ssize(content));
    return content;
}

Path scratchNameFor(const Path& file) {
    // The process id separates bakers, the counter the threads within one: .412-0-a.png, then
    // .412-1-a.png.
    static std::atomic<unsigned> counter;
    return file.parent_path() /
           ("." + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + file.filename().string());
}

void writeFile(const Path& file, std::string_view content) {
    // A bare file name has no parent path; making it absolute supplies one.
    fs::create_directories(fs::absolute(file).parent_path());
    const Path scratch = scratchNameFor(file);
    std::ofstream out(scratch, std::ios::binary);
    out.write(content.data(), std::ssize(content));
    // Closing flushes the last bytes, so a full disk may show only after it.
    out.close();
    if (!out)
        throw BakeError(file, "cannot be written");
    fs::rename(scratch, file);
}

void writeFileIfChanged(const Path& file, std::string_view content) {
    // The cheap tests come first, and the content is read only if the sizes agree.
    if (!fs::exists(file) || fs::file_size(file) != content.size() || readFile(file) != content)
        writeFile(file, content);
}

std::vector<Path> foldersIn(const Path& folder) {
    return list<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::vector<Path> filesIn(const Path& folder) {
    return list<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<Path> filesBelow(const Path& folder) {
    return list<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

} // namespace vespry::baker
