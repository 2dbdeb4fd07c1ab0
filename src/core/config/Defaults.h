#pragma once

#include <tuple>

namespace vespry {

/// Remembers what some variables hold when it is made, and can put that back.
template <class... T>
class Defaults {
public:
    explicit Defaults(T&... variables) : mVariables(variables...), mValues(variables...) {}

    void restore() { mVariables = mValues; }

private:
    std::tuple<T&...> mVariables;
    std::tuple<T...> mValues;
};

} // namespace vespry
