#pragma once

namespace vespry {

/// The tutorial's filters, arrows and messages over one screen. They act on the script's tasks by themselves.
class ITutorialVisuals {
public:
    virtual ~ITutorialVisuals() = default;

    /// Removes all that they have added.
    virtual void destroy() = 0;
};

} // namespace vespry
