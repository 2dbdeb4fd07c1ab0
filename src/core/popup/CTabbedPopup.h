#pragma once

#include "core/popup/CPopup.h"
#include "core/popup/CTab.h"

#include <map>
#include <vector>

namespace vespry {

/// A popup with a strip of tabs and a page for each. What is put on a page may be an `ISubNotifyReceiver`: the popup
/// registers for its tasks, hands it the send function and passes on every task that the popup receives.
///
/// Build it in this order: for each tab `addTab` and `addContentElementInto`; `finishBuild`; `setActiveTab`; and
/// `setMessageCenter` only once the pages are in. An index without a tab throws std::out_of_range.
class CTabbedPopup : public CPopup {
public:
    /// Without a layout it fills the screen, or in a browser has the framed tab layout.
    explicit CTabbedPopup(std::string_view name = "", AutoCenter autoCenter = AUTO_CENTER_BOTH,
                          std::string_view layout = "");

    /// The header is named "tab_0", "tab_1" and so on.
    virtual void addTab(std::string_view label = "default", Color inactiveColor = CTab::DEFAULT_INACTIVE_COLOR,
                        double fontSize = CTab::DEFAULT_FONT_SIZE);
    virtual void addExistingTab(std::shared_ptr<CTab> tab);
    /// Of several sub-receivers on one page, only the last one's tasks are registered.
    virtual void addContentElementInto(int tab, DisplayObjectPtr element, bool centerX = false, bool centerY = false);
    virtual void removeContentElementFrom(int tab, DisplayRef element);
    /// These two mean the first tab.
    void addContentElement(DisplayObjectPtr element, int index = -1) override;
    void removeContentElement(DisplayRef element) override;

    /// Also what a touch on a header and `POPUP_TAB_SET_ACTIVE` ("tab") call, animated.
    virtual void setActiveTab(int index, bool animate = false);
    /// -1 before the first `setActiveTab`.
    int getActiveTab() const { return mActiveTab; }

    TaskList getTaskList() const override;
    void setMessageCenter(CMessageCenter* center) override;
    /// Runs the popup's own handlers, then tells the pages.
    void notify(Task task, CNotificationData* data) override;

protected:
    void extendedCreateLayout() override;
    void extendedBuildGraphics(const std::string& bgAsset, const std::string& gradientAsset) override;
    void extendedUpdate(int dt) override;
    void extendedDestroyLayout() override;
    virtual void updateTabPosition();

    CLayoutArea mTabsContainerArea;
    std::shared_ptr<Sprite> mTabsContainer;
    std::vector<std::shared_ptr<CTab>> mTabList;
    /// The pages.
    std::vector<std::shared_ptr<Sprite>> mDataContainers;
    int mActiveTab = -1;

private:
    void onTabTouch(int index, const TouchEvent& event);
    void slideOut(Sprite& page, double direction);
    void slideIn(Sprite& page, double direction);
    void setTabsTouchable(bool touchable);
    std::vector<std::shared_ptr<ISubNotifyReceiver>> subReceivers() const;

    std::map<int, TaskList> mTaskLists;
    std::shared_ptr<Tween> mSlideOut;
    std::shared_ptr<Tween> mSlideIn;
};

} // namespace vespry
