/*
 * Keeps a row of tab headers and a parallel list of pages, and shows one page at a time. The same
 * index addresses mTabList and mDataContainers, and addExistingTab extends both together. A touch
 * or a notification ends in setActiveTab, which swaps the header looks and either switches the
 * pages at once or slides them past each other with two reusable tweens. Tasks and the send
 * function travel from the popup to those elements on the pages that implement ISubNotifyReceiver.
 */
#include "core/popup/CTabbedPopup.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

constexpr char STRIP_ASSET[] = "popup_tab_bg";
constexpr double TAB_GAP = 5;
constexpr double SLIDE_TIME = 0.25;

std::string_view layoutOrDefault(std::string_view layout) {
    if (!layout.empty())
        return layout;
    return Config::BROWSER ? CPopup::LAYOUT_TABS : CPopup::LAYOUT_TABS_FULLSCREEN;
}

} // namespace

CTabbedPopup::CTabbedPopup(std::string_view name, AutoCenter autoCenter, std::string_view layout)
    : CPopup(layoutOrDefault(layout), name, autoCenter),
      mTabsContainer(create<Sprite>()),
      mSlideOut(create<Tween>()),
      mSlideIn(create<Tween>()) {
    on(CNotificationTask::POPUP_TAB_SET_ACTIVE,
       [this](const CNotificationData& data) { setActiveTab(data["tab"].toInt(), true); });
}

void CTabbedPopup::extendedCreateLayout() {
    mTabsContainerArea = mComposer->getArea(CTab::ELEMENT_AREA_TABS);
    // In full-screen mode the headers stay over the body, and only their strip spans the stage.
    mTabsContainer->setPosition(mTabsContainerArea.rectangle().topLeft() + mFullScreenShift);
    if (mFullScreen) {
        mTabsContainerArea.x = mElementBg.x;
        mTabsContainerArea.y += toInt(mFullScreenShift.y);
        mTabsContainerArea.width = mElementBg.width;
    }
}

void CTabbedPopup::extendedBuildGraphics(const std::string& /*bgAsset*/, const std::string& gradientAsset) {
    const double left = mTabsContainerArea.x - MARGIN_BORDER;
    const double width = mTabsContainerArea.width + 2 * MARGIN_BORDER;
    const auto strip = mTabsContainer->addChild(createImage(STRIP_ASSET));
    strip->setSmoothing(Smoothing::None);
    // The strip is a child of the container, so its x is taken relative to it: with left at 20 and
    // the container at 50, it is -30.
    strip->setX(left - mTabsContainer->x());
    strip->setWidth(width);
    // Headers can lie behind the strip and must still receive touches through it.
    strip->setTouchable(false);

    const auto pageGradient = addChild(createImage(gradientAsset));
    pageGradient->setSize(width, getBGHeight() - mElementBody.y);
    // Flipped upside down, the image extends upwards from its position, which is why it is placed
    // at the bottom edge: with a background height of 600 and a body at 100, it covers 600 up to
    // 100.
    pageGradient->setScaleY(-pageGradient->scaleY());
    pageGradient->setPosition(left, getBGHeight());

    addChild(mTabsContainer);
}

void CTabbedPopup::addTab(std::string_view label, Color inactiveColor, double fontSize) {
    const auto tab = create<CTab>(label, *mComposer, inactiveColor, fontSize);
    tab->setName("tab_" + std::to_string(mTabList.size()));
    addExistingTab(tab);
}

void CTabbedPopup::addExistingTab(std::shared_ptr<CTab> tab) {
    const int index = static_cast<int>(mTabList.size());
    // The index is bound for good. That holds because headers are only ever appended, and are
    // dropped all together in extendedDestroyLayout.
    tab->touched.connect(lifetime(), [this, index](TouchEvent& event) { onTabTouch(index, event); });
    mTabList.push_back(mTabsContainer->addChild(std::move(tab)));
    updateTabPosition();

    mDataContainers.push_back(create<Sprite>());
    mDataContainers.back()->setVisible(false);
    // The base version is named on purpose: the override in this class would send the page into
    // page 0, and so the first page into itself.
    CPopup::addContentElement(mDataContainers.back());
}

// Lays all headers out anew from the left: widths of 100 and 80 give x = 5 and 110, and a third
// header would start at 195.
void CTabbedPopup::updateTabPosition() {
    double x = TAB_GAP;
    for (const auto& tab : mTabList) {
        tab->setX(x);
        x += tab->width() + TAB_GAP;
    }
}

void CTabbedPopup::addContentElementInto(int tab, DisplayObjectPtr element, bool centerX, bool centerY) {
    mDataContainers.at(tab)->addChild(element);
    // Comes before the centring, which uses the width and height of the popup and not those of the
    // page.
    updateContentSize();
    if (centerX)
        element->setX((width() - element->width()) / 2);
    if (centerY)
        element->setY((height() - element->height()) / 2);
    if (const auto* receiver = dynamic_cast<ISubNotifyReceiver*>(element.get()))
        mTaskLists[tab] = receiver->getTaskList();
}

void CTabbedPopup::removeContentElementFrom(int tab, DisplayRef element) {
    mDataContainers.at(tab)->removeChild(element);
    updateContentSize();
}

void CTabbedPopup::addContentElement(DisplayObjectPtr element, int /*index*/) {
    addContentElementInto(0, std::move(element));
}

void CTabbedPopup::removeContentElement(DisplayRef element) {
    removeContentElementFrom(0, element);
}

void CTabbedPopup::setActiveTab(int index, bool animate) {
    // Looked up first, so that a bad index throws before any state has changed.
    Sprite& coming = *mDataContainers.at(index);
    if (index == mActiveTab)
        return;
    // A slide that started from the middle of another would leave its page displaced for good.
    mSlideOut->finish();
    mSlideIn->finish();

    const int previous = std::exchange(mActiveTab, index);
    // The pages move left when going to a higher index and right when going to a lower one. From
    // tab 0 to tab 2, with pages 300 wide at x = 0, the old page slides to -300 and the new one
    // comes in from 300.
    const double direction = index > previous ? -1 : 1;
    if (previous >= 0) {
        // The old header goes to the very back, behind the strip, and the new one to the very
        // front.
        mTabsContainer->setChildIndex(mTabList[previous], 0);
        mTabList[previous]->disable();
        if (animate)
            slideOut(*mDataContainers[previous], direction);
        else
            mDataContainers[previous]->setVisible(false);
    }
    mTabsContainer->moveToTop(mTabList[index]);
    mTabList[index]->enable();
    coming.setVisible(true);
    if (animate)
        slideIn(coming, direction);
}

void CTabbedPopup::slideOut(Sprite& page, double direction) {
    // Headers take no touches until the slide has completed, so a second tap can't start another
    // change halfway.
    setTabsTouchable(false);
    mSlideOut->reset(page, SLIDE_TIME, Easing::IN_OUT_BACK).xTo(page.x() + page.width() * direction).fadeTo(0);
    // Once hidden, the page gets back its opacity and the x it had before the slide, so that it
    // can later be shown without animation too.
    mSlideOut->onComplete(lifetime(), [this, &page, home = page.x()] {
        page.setVisible(false);
        page.setAlpha(1);
        page.setX(home);
        setTabsTouchable(true);
    });
    Engine::current().clock().add(mSlideOut);
}

void CTabbedPopup::slideIn(Sprite& page, double direction) {
    // The target x is read before the page is moved aside; in the other order the page would stay
    // at its starting offset.
    mSlideIn->reset(page, SLIDE_TIME, Easing::IN_OUT_BACK).xTo(page.x()).fadeTo(1);
    page.setX(page.x() - page.width() * direction);
    page.setAlpha(0);
    Engine::current().clock().add(mSlideIn);
}

void CTabbedPopup::setTabsTouchable(bool touchable) {
    for (const auto& tab : mTabList)
        tab->setTouchable(touchable);
}

void CTabbedPopup::onTabTouch(int index, const TouchEvent& event) {
    if (index == mActiveTab)
        return;
    for (const auto& tab : mTabList) {
        // An event without a touch on a header puts that header's glow out, which is how the glow
        // goes when the pointer leaves.
        if (event.touchOf(tab))
            tab->select();
        else
            tab->unselect();
    }
    if (event.touch(TouchPhase::Ended))
        setActiveTab(index, true);
}

void CTabbedPopup::extendedUpdate(int dt) {
    if (mActiveTab >= 0)
        mTabList[mActiveTab]->update(dt);
}

// Joins the popup's own tasks with those of the pages and lists each page task once: A, B and a
// page's B, C give A, B, C.
TaskList CTabbedPopup::getTaskList() const {
    TaskList tasks = CPopup::getTaskList();
    for (const auto& [tab, pageTasks] : mTaskLists) {
        for (const Task task : pageTasks) {
            if (std::find(tasks.begin(), tasks.end(), task) == tasks.end())
                tasks.push_back(task);
        }
    }
    return tasks;
}

void CTabbedPopup::setMessageCenter(CMessageCenter* center) {
    CPopup::setMessageCenter(center);
    if (!center)
        return;
    for (const auto& receiver : subReceivers())
        receiver->setSendFunction(center->sendFunction());
}

void CTabbedPopup::notify(Task task, CNotificationData* data) {
    CPopup::notify(task, data);
    // The list is a separate copy holding shared pointers, so a receiver may add or remove page
    // elements while it handles the task.
    for (const auto& receiver : subReceivers())
        receiver->notify(task, data);
}

// Looks at the direct children of each page only; a receiver nested deeper is not found.
std::vector<std::shared_ptr<ISubNotifyReceiver>> CTabbedPopup::subReceivers() const {
    std::vector<std::shared_ptr<ISubNotifyReceiver>> receivers;
    for (const auto& page : mDataContainers) {
        for (const auto& element : page->children()) {
            if (auto receiver = std::dynamic_pointer_cast<ISubNotifyReceiver>(element))
                receivers.push_back(std::move(receiver));
        }
    }
    return receivers;
}

void CTabbedPopup::extendedDestroyLayout() {
    mTabsContainer->removeChildren(true);
    mTabList.clear();
    mDataContainers.clear();
    mTaskLists.clear();
    // Without this, a rebuilt popup would take its first tab for the active one and ignore the
    // call, or use an old index on the emptied lists.
    mActiveTab = -1;
}

} // namespace vespry
