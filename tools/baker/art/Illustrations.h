#pragma once

#include "baker/common/Files.h"

#include <map>
#include <string>
#include <vector>

namespace vespry::baker {

/// The collection of ready-made vector illustrations that drawings call up by name.
class Illustrations {
public:
    /// Each is drawn in a square of this side.
    static constexpr int SIDE = 128;

    explicit Illustrations(const Path& file);

    /// Its SVG elements, with `prefix` before every id. Throws std::invalid_argument for an unknown name.
    std::string markupOf(const std::string& name, const std::string& prefix) const;

    /// Leaves out the variants in other skin tones, unless `word` asks for them.
    std::vector<std::string> namesWith(const std::string& word) const;

private:
    std::map<std::string, std::string> mBodies;
    std::map<std::string, std::string> mAliases;
};

} // namespace vespry::baker
