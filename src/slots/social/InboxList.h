#pragma once

#include "core/display/widgets/CScrollableContainer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vespry {

class RequestContainer;

/// Rows, one below the other. One that is taken away fades while those below it slide up.
class InboxList : public CScrollableContainer {
public:
    static constexpr double FADE_SECONDS = 0.8;

    using CScrollableContainer::CScrollableContainer;

    /// Ends the fades, disposes the rows and goes back to the top.
    void clear();
    void append(const std::shared_ptr<RequestContainer>& row);
    void appendGap(double height) { mNextY += height; }

    /// Null when no row shows that request.
    std::shared_ptr<RequestContainer> getRequestContainer(std::string_view requestId) const;
    /// Does nothing to a row that is fading already.
    void fadeOut(const std::shared_ptr<RequestContainer>& row);

private:
    void onFaded(RequestContainer& row);

    std::vector<std::shared_ptr<RequestContainer>> mContainers;
    double mNextY = 0;
};

} // namespace vespry
