#pragma once

#include "core/popup/CPopup.h"

#include <string>
#include <string_view>

namespace vespry {

/// Shows two accounts side by side, each with its coins, power-ups and experience, and asks which platform's to keep.
/// The request lists the social network's account, then the device's, each as the profile answer gives its figures.
class PopupMergeAccounts final : public CPopup {
public:
    PopupMergeAccounts() : CPopup(LAYOUT_BASIC, "PopupMergeAccounts") {}

    void build(const Value& accounts);

private:
    void addChoice(const std::string& element, const std::string& skin, std::string_view label, const char* platform);
};

} // namespace vespry
