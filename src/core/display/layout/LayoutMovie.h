#pragma once

#include "core/display/layout/LayoutElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The named elements of one layout file (see docs/layouts.md). A movie never changes, so its users share it.
class LayoutMovie {
public:
    /// Reads the text of the layout file `<name>.xml`. Throws an error that names the file when it is broken.
    static std::shared_ptr<const LayoutMovie> parse(const std::string& name, std::string_view xml);

    LayoutMovie(std::string name, std::vector<LayoutElement> elements);

    const std::string& name() const { return mName; }
    /// In stacking order, the lowest first.
    const std::vector<LayoutElement>& elements() const { return mElements; }
    /// Null when the movie has no such element.
    const LayoutElement* getChildByName(std::string_view name) const;

private:
    std::string mName;
    std::vector<LayoutElement> mElements;
};

} // namespace vespry
