#pragma once

#include "baker/common/Files.h"

namespace vespry::baker {

class TextCatalog;

/// Writes the `TextIDs` constants into `folder`: a header a feature that only declares its names, "TextIDs.h" with the
/// look-up by name, and "TextIDs.cpp" with the values. A new text thus recompiles its own feature and nothing else.
void writeTextCode(const TextCatalog& catalog, const Path& folder);

} // namespace vespry::baker
