#pragma once

#include <memory>

namespace vespry {

class DisplayObject;

/// The busy icon of a screen lock. `update` and `getGraphics` are for the time between `build` and `dispose`.
class ILoadingIcon {
public:
    virtual ~ILoadingIcon() = default;

    virtual void build() = 0;
    virtual void dispose() = 0;
    /// `dt` is in milliseconds.
    virtual void update(int dt) = 0;
    /// Centred on its origin.
    virtual std::shared_ptr<DisplayObject> getGraphics() const = 0;
};

} // namespace vespry
