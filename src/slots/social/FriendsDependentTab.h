#pragma once

#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"
#include "slots/flow/PersistenceFacade.h"

namespace vespry {

/// A page of the social popup that remembers which answer about the friends it was last refreshed for.
class FriendsDependentTab : public Sprite, public SubNotifyReceiver {
public:
    /// An heir that shows the friends rebuilds itself, then calls this.
    virtual void buildGraphics() { mGraphicsRefreshTimestamp = friendsTimestamp(); }
    double getGraphicsRefreshTimestamp() const { return mGraphicsRefreshTimestamp; }

    void refreshIfStale() {
        if (mGraphicsRefreshTimestamp < friendsTimestamp())
            buildGraphics();
    }

    std::string getName() const override { return name(); }

private:
    static double friendsTimestamp() { return PersistenceFacade::getInstance().getNeighboursLastRefreshTimestamp(); }

    double mGraphicsRefreshTimestamp = 0;
};

} // namespace vespry
