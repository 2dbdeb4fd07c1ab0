#pragma once

#include "baker/common/Files.h"

#include <pugixml.hpp>

#include <array>
#include <string>
#include <vector>

namespace vespry::baker {

/// One of the two sets of art, and the display it is meant for.
struct Resolution {
    const char* extension;
    int density;
};
inline constexpr std::array RESOLUTIONS{Resolution{"", 1}, Resolution{"_HD", 2}};

/// The file that tells the game's loader which groups there are and which files they hold.
class Queue {
public:
    static constexpr char FILE_NAME[] = "resources_queue_ios.xml";

    Queue();

    /// Lists `file` under the nested `groups`, which are made as needed; with none, it stands at the root.
    /// Throws std::invalid_argument if the id is taken there.
    /// Without a `type` the loader tells it by the file's extension.
    void add(const std::vector<std::string>& groups, const std::string& id, const Path& file,
             const std::string& type = "");

    std::string text() const;

private:
    pugi::xml_document mDocument;
};

} // namespace vespry::baker
