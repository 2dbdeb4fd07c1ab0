#pragma once

#include "core/notification/CMessageCenter.h"
#include "support/Driver.h"
#include "support/game/TaskRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CComponent;
class CPopup;
class CPopupMng;

/// A fitted stage with the real fonts, texts and popup art, the layers and the popup manager, but no game: for trying
/// one popup, screen or layout and looking at it.
///
///     ScreenDriver screen;
///     screen.load({"hud"});
///     screen.open(popup);
///     screen.tap("btn_close");
///     screen.saveScreenshot("closing");
class ScreenDriver : public Driver, public TaskSender {
public:
    explicit ScreenDriver(const TestOptions& options = {}, const std::string& language = "EN");
    ~ScreenDriver() override;

    /// Runs frames until these resource groups are there too. Throws when one never comes.
    void load(const std::vector<std::string>& groups);

    /// Puts the object into the master area of the game layer.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> object) {
        addToGameLayer(object);
        return object;
    }
    /// Gives a built popup the message center, centres and enqueues it, and waits until it is fully open.
    void open(const std::shared_ptr<CPopup>& popup, bool stack = false);
    /// Connects and initialises a component, runs all its build steps without waiting for their conditions, begins it
    /// and updates it from now on.
    void run(const std::shared_ptr<CComponent>& component);

    /// A point of the master area, on the stage.
    Point onStage(Point master) const { return mRoot->localToGlobal(master); }

    CMessageCenter& messageCenter() { return mMessageCenter; }
    CPopupMng& popupMng() const { return *mPopupMng; }
    TaskRecorder& tasks() { return mTasks; }
    void sendMessage(Task task, CNotificationData* data) override { mMessageCenter.sendMessage(task, data); }

private:
    void addToGameLayer(const DisplayObjectPtr& object);
    void update(int dt);

    CMessageCenter mMessageCenter;
    TaskRecorder mTasks{mMessageCenter};
    std::shared_ptr<Sprite> mRoot;
    std::shared_ptr<CPopupMng> mPopupMng;
    std::vector<std::shared_ptr<CComponent>> mComponents;
};

} // namespace vespry
