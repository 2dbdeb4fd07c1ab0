#pragma once

#include "baker/preview/ContactSheet.h"

#include <string>
#include <vector>

namespace vespry::baker {

/// The artist's commands. They write a contact sheet and print what they found; the baked folder is not touched.
struct Preview {
    ContactSheet sheet;
    Path file = "build/preview.png";

    /// Each source is a file, a folder or the name of a group. Only pictures with `namePart` in their name are shown.
    void showSources(const std::vector<std::string>& sources, const std::string& namePart, Workshop& workshop) const;

    /// Shows the illustrations that have one of the words in their name, and prints their colours.
    void showIllustrations(const std::vector<std::string>& words, Workshop& workshop) const;

private:
    void show(const std::vector<Picture>& pictures, Workshop& workshop) const;
};

} // namespace vespry::baker
