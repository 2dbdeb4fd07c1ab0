/*
 * Makes a uniquely named directory under the system's temporary one and removes it at the end.
 */
#include "support/TempDirectory.h"

#include "platform/files/Files.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vespry {

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "vespry-test-XXXXXX";
    // mkdtemp overwrites the six X in place with the name it chose, so it needs a writable buffer.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("can't make " + name);
    mPath = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not.
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TempDirectory::write(std::string_view name, std::string_view content) const {
    const std::filesystem::path file = mPath / name;
    // `append` adds to what is there, so an older file must go first.
    std::filesystem::remove(file);
    Files::append(file, content);
    return file;
}

std::filesystem::path projectDirectory() {
    // Test programs lie in build/<preset>/.
    return Files::programDirectory().parent_path().parent_path();
}

} // namespace vespry
