#pragma once

#include "baker/art/Shorthands.h"
#include "baker/common/Files.h"

#include <string>

namespace vespry::baker {

/// A `picture` or a `font` of a source with its templates, loops and expressions worked out.
struct Drawing {
    Path source;
    std::string kind;
    Attributes attributes;

    /// An `svg` element that holds just the definitions it uses, so equal markup means equal pixels. Letters and
    /// illustrations are still only named; the Renderer fills them in.
    std::string markup;
};

} // namespace vespry::baker
