#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

using vespry::Value;

struct Pair {
    std::string key;
    Value value;
};

/// An ordered list of parameters, in which a key may appear more than once.
class ParamsHelper {
public:
    ParamsHelper& addParam(std::string key, Value value);
    const std::vector<Pair>& build() const { return mPairs; }

    std::vector<std::string> returnKeys() const;
    /// Of the first pair with that key; none without one.
    Value getValue(std::string_view key) const;

private:
    std::vector<Pair> mPairs;
};

} // namespace quillon
