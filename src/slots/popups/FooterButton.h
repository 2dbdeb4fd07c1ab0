#pragma once

#include <memory>
#include <string>

namespace vespry {

class CButtonExtended;

/// A button for a popup's footer, in the standard lettering. `skin` is one of the large skins of the popups group.
std::shared_ptr<CButtonExtended> createFooterButton(const std::string& skin);

} // namespace vespry
