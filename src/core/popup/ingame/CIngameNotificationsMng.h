#pragma once

#include "core/display/CDrawable.h"
#include "core/popup/CPopupQueueData.h"

#include <memory>
#include <vector>

namespace vespry {

class CIngameNotification;
class CIngameNotificationData;

/// Shows notifications one at a time, in the order in which they were asked for, over whatever screen is up. They are
/// no dialogs: nothing is dimmed, and the game goes on taking touches. A change of screen drops them all. They lie
/// beneath the dialogs, so that while one is up they are dimmed and blocked with the rest of the screen and hide none
/// of its buttons.
class CIngameNotificationsMng : public CDrawable {
public:
    CIngameNotificationsMng();

    virtual void openNotification(const CIngameNotificationData& request);
    /// All delays run at once, from now; a notification that is due still waits for those ahead of it.
    virtual void enqueueNotification(std::shared_ptr<CIngameNotification> notification, int delayMs);

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;
    void resize() override;

    // The three steps of opening a notification, whatever its look.
    void fillIn(CIngameNotification& notification, const CIngameNotificationData& request);
    /// Null unless the request has a picture and a callback for it.
    static std::shared_ptr<CButtonExtended> makeButton(const CIngameNotificationData& request);
    void finishAndEnqueue(const std::shared_ptr<CIngameNotification>& notification,
                          const CIngameNotificationData& request);

private:
    void closeNotifications(bool waitingToo);
    void dropAll();
    void remove(const std::shared_ptr<CPopup>& notification);
    /// A copy, since closing one may bring another.
    std::vector<std::shared_ptr<CPopup>> notifications() const;

    std::vector<CPopupQueueData> mQueue;
};

} // namespace vespry
