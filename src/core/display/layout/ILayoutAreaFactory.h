#pragma once

#include "core/display/layout/CLayoutTextArea.h"

#include <map>
#include <string>

namespace vespry {

/// Where a layout composer gets its areas from.
class ILayoutAreaFactory {
public:
    using Areas = std::map<std::string, CLayoutArea>;

    virtual ~ILayoutAreaFactory() = default;

    virtual bool areaExist(const std::string& name) const = 0;
    /// These two throw when there is no such element.
    virtual CLayoutArea getArea(const std::string& name) = 0;
    virtual CLayoutTextArea getTextArea(const std::string& name) = 0;
    /// The areas read so far.
    virtual const Areas& getAreaCollection() const = 0;
    virtual void dispose() = 0;
};

} // namespace vespry
