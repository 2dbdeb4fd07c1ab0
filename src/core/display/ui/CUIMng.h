#pragma once

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "engine/display/DisplayRef.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// Lets one screen find where another screen's element is on the stage, for instance to fly coins to the balance.
/// It keeps no object alive: one that has been freed counts as not registered.
class CUIMng : public Singleton<CUIMng> {
public:
    /// Leaves an empty registry.
    static void destroy();

    /// Under `name`, or else under the object's display name; an earlier object of that name is replaced.
    void registerElement(DisplayRef object, const std::string& name = {});
    /// Removes whatever is registered under the object's display name.
    void unregisterElement(DisplayRef object);
    void unregisterElementByID(const std::string& name) { mElements.erase(name); }
    void unregisterAll() { mElements.clear(); }
    bool isElementRegistered(const std::string& name) const { return find(name) != nullptr; }
    /// Whether what is registered under the name is on the stage now, if only hidden.
    bool isElementOnStage(const std::string& name) const;

    /// Where the object's pivot is on the stage, or with an anchor that point of its bounds: (0.5, 0.5) is the centre.
    /// Throws for a name that is not registered and for an object without a parent.
    Point getObjectGlobalPosition(const std::string& name, std::optional<Point> anchor = {}) const;

private:
    friend class Singleton<CUIMng>;
    CUIMng() = default;

    std::shared_ptr<const DisplayObject> find(const std::string& name) const;

    std::map<std::string, std::weak_ptr<const DisplayObject>> mElements;
};

} // namespace vespry
