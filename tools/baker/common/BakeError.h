#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vespry::baker {

/// A fault in a source. It fails the build, and its message starts with the file to mend.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace vespry::baker
