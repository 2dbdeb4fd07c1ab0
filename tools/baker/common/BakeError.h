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

/// Runs `work` and lays any std::invalid_argument that it throws at the door of `file`.
template <typename Work>
auto blaming(const std::filesystem::path& file, const Work& work) {
    try {
        return work();
    } catch (const std::invalid_argument& error) {
        throw BakeError(file, error.what());
    }
}

} // namespace vespry::baker
