#include "quillon/ParamsHelper.h"

#include <algorithm>

namespace quillon {

ParamsHelper& ParamsHelper::addParam(std::string key, Value value) {
    mPairs.push_back({std::move(key), std::move(value)});
    return *this;
}

std::vector<std::string> ParamsHelper::returnKeys() const {
    std::vector<std::string> keys;
    for (const auto& pair : mPairs)
        keys.push_back(pair.key);
    return keys;
}

Value ParamsHelper::getValue(std::string_view key) const {
    const auto pair = std::ranges::find(mPairs, key, &Pair::key);
    return pair == mPairs.end() ? Value() : pair->value;
}

} // namespace quillon
