#pragma once

#include "base/Value.h"
#include "core/utils/PKStringUtils.h"

#include <string>
#include <string_view>
#include <vector>

/// Texts by the name of their id, for the scripts and rules files that name them.
namespace vespry::SlotsStringUtils {

using namespace PKStringUtils;

/// For arguments that are only known at run time.
std::string getTextWith(std::string_view name, const std::vector<std::string>& arguments);

/// Prefers the "_MOBILE" twin of the text ("_DESKTOP" in a browser). An unknown name gives a text that says so.
template <class... Arguments>
std::string getText(std::string_view name, const Arguments&... arguments) {
    return getTextWith(name, {Value(arguments).toText()...});
}

} // namespace vespry::SlotsStringUtils
