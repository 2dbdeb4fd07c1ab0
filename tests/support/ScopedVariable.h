#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vespry {

/// Sets an environment variable, or with null removes it, for as long as this object exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : mName(name) {
        if (const char* former = std::getenv(name))
            mFormer = former;
        assign(value);
    }
    ~ScopedVariable() { assign(mFormer ? mFormer->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void assign(const char* value) const {
        if (value)
            setenv(mName.c_str(), value, 1);
        else
            unsetenv(mName.c_str());
    }

    std::string mName;
    std::optional<std::string> mFormer;
};

} // namespace vespry
