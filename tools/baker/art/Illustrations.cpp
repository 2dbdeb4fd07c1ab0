/*
 * Loads a JSON icon collection into two maps, markup by name and parent names by alias, and
 * answers lookups from them without changing either. A lookup swaps an alias for its parent, finds
 * the body and renames its ids. The search by word goes through the bodies alone, so it lists no
 * aliases.
 */
#include "baker/art/Illustrations.h"

#include "baker/common/Words.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vespry::baker {

Illustrations::Illustrations(const Path& file) {
    const nlohmann::json collection = nlohmann::json::parse(readFile(file));
    for (const auto& [name, icon] : collection.at("icons").items())
        mBodies[name] = icon.at("body");
    for (const auto& [name, alias] : collection.at("aliases").items())
        mAliases[name] = alias.at("parent");
}

std::string Illustrations::markupOf(const std::string& name, const std::string& prefix) const {
    const auto alias = mAliases.find(name);
    const auto body = mBodies.find(alias == mAliases.end() ? name : alias->second);
    if (body == mBodies.end())
        throw std::invalid_argument("there is no illustration \"" + name + "\"; \"baker search\" finds names");
    std::string markup = body->second;
    // An id and both ways of referring to it must change together: with the prefix "art1-",
    // url(#a) becomes url(#art1-a) and still finds its gradient.
    for (const std::string mention : {" id=\"", "url(#", "href=\"#"})
        markup = replaceAll(std::move(markup), mention, mention + prefix);
    return markup;
}

std::vector<std::string> Illustrations::namesWith(const std::string& word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : mBodies) {
        if (name.find(word) != std::string::npos && (!name.ends_with("-tone") || word.ends_with("-tone")))
            names.push_back(name);
    }
    return names;
}

} // namespace vespry::baker
