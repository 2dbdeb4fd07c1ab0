#pragma once

#include "core/display/layout/ILayoutAreaFactory.h"

#include <memory>
#include <string>

namespace vespry {

class LayoutMovie;

/// Reads the areas of a layout movie as they are asked for, and remembers them.
class CLayoutAreaFactorySWF final : public ILayoutAreaFactory {
public:
    explicit CLayoutAreaFactorySWF(std::shared_ptr<const LayoutMovie> container);

    bool areaExist(const std::string& name) const override { return find(name) != nullptr; }
    CLayoutArea getArea(const std::string& name) override;
    CLayoutTextArea getTextArea(const std::string& name) override;
    const Areas& getAreaCollection() const override { return mAreas; }
    void dispose() override;

private:
    const LayoutElement* find(const std::string& name) const;
    [[noreturn]] void failMissing(const std::string& name, const char* alternative = "") const;

    std::shared_ptr<const LayoutMovie> mContainer;
    Areas mAreas;
};

} // namespace vespry
