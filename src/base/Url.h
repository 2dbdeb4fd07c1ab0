#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry::Url {

/// The variables of a query or a form, in order; a name may repeat.
using Variables = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string encode(std::string_view text, std::string_view keep = "");
/// Undoes percent-encoding, and reads "+" as a blank. A malformed escape stays as it is.
std::string decode(std::string_view text);

/// "a=1&b=2"
std::string writeQuery(const Variables& variables);
Variables parseQuery(std::string_view query);
/// The address with the variables appended to its query.
std::string withQuery(std::string_view address, const Variables& variables);

/// Whether the address begins with "http://" or "https://".
bool isWebAddress(std::string_view address);

} // namespace vespry::Url
