#pragma once

#include "core/popup/CPopup.h"

#include <string>
#include <string_view>

namespace vespry {

/// Shows two accounts side by side and asks which platform's to keep. The server does not offer a merge yet, so the
/// panels hold no figures.
class PopupMergeAccounts final : public CPopup {
public:
    PopupMergeAccounts() : CPopup(LAYOUT_BASIC, "PopupMergeAccounts") {}

    void build(const Value& accounts);

private:
    void addChoice(const std::string& element, const std::string& skin, std::string_view label, const char* platform);
};

} // namespace vespry
