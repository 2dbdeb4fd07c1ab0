#pragma once

#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>

namespace vespry::baker {

/// The variables in force at one place of a drawing. What it does not hold itself it takes from the scope around it.
class Scope {
public:
    /// What stood between the tags of a template's call, and the scope in which it stood.
    struct Slot {
        pugi::xml_node content;
        const Scope* scope = nullptr;
    };

    explicit Scope(const Scope* outer = nullptr) : mOuter(outer), mSlot(outer ? outer->mSlot : Slot()) {}

    void set(const std::string& name, std::string value) { mValues[name] = std::move(value); }

    const std::string& get(const std::string& name) const {
        if (const auto found = mValues.find(name); found != mValues.end())
            return found->second;
        if (!mOuter)
            throw std::invalid_argument("there is no variable \"" + name + "\"");
        return mOuter->get(name);
    }

    const Slot& slot() const { return mSlot; }
    void setSlot(const Slot& slot) { mSlot = slot; }

private:
    const Scope* mOuter;
    Slot mSlot;
    std::map<std::string, std::string> mValues;
};

} // namespace vespry::baker
