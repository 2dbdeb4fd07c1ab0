#pragma once

#include "baker/common/Files.h"

#include <map>
#include <string>
#include <variant>

namespace vespry::baker {

/// The files of the baked folder. They are gathered first and written together, so a failed bake changes nothing.
class Output {
public:
    explicit Output(Path folder) : mFolder(std::move(folder)) {}

    /// Names are relative to the folder. Two files of one name are an error of the second one's source.
    void copy(const std::string& name, const Path& source);
    void write(const std::string& name, std::string content);

    /// Whether the folder is complete and was made from sources with this fingerprint.
    bool isMadeFrom(const std::string& fingerprint) const;

    /// Writes the files that differ, and removes those that only an earlier bake made.
    void commit(const std::string& fingerprint) const;

private:
    std::vector<std::string> readManifest() const;

    Path mFolder;
    std::map<std::string, std::variant<Path, std::string>> mFiles;
};

} // namespace vespry::baker
