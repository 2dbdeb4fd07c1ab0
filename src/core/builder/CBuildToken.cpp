/*
 * Gives a running step the document that the builder delivered to its token, and throws while
 * there is none.
 */
#include "core/builder/CBuildToken.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vespry {

const XmlNode& CBuildToken::file(std::string_view name) const {
    const auto& document = mDependOnData.get(name);
    if (!document)
        throw std::logic_error(fmt::format("Build step {} doesn't hold the file {}.", step, name));
    return *document;
}

} // namespace vespry
