#pragma once

#include "baker/Workshop.h"
#include "baker/art/Drawing.h"
#include "support/TempDirectory.h"

#include <functional>
#include <string>
#include <vector>

namespace vespry::baker {

/// A tiny project in a temporary folder, with the real kit and art packages, and a cache of its own.
class Project {
public:
    Project();

    Path path(const std::string& name) const { return mFolder.path() / name; }
    Path write(const std::string& name, const std::string& content) const { return mFolder.write(name, content); }

    /// The same lines in every language.
    void writeTexts(const std::string& feature, const std::string& lines) const;

    /// Reads `source` as the file "source.svg".
    std::vector<Drawing> expand(const std::string& source) const;

    /// Bakes into "out", and answers how many things had to be made anew.
    int bake() const;

private:
    TempDirectory mFolder;
};

/// The message of what `work` throws.
std::string errorOf(const std::function<void()>& work);

} // namespace vespry::baker
