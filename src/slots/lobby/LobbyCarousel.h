#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "slots/lobby/LobbyShared.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vespry {

class MachineContainer;
class TaskSender;
class TouchEvent;

/// The ring of machine cards. It follows a drag, comes to rest with a card in the middle, and that card's machine is
/// the selection. A card's place is its distance along the ring from the middle, positive to the right.
class LobbyCarousel {
public:
    static constexpr double MAX_TOUCH_MOVE = 10;
    /// The most that the ring turns in one frame, however long that is.
    static constexpr double SCROLL_STEP = 30;
    static constexpr double LOGO_VERTICAL_OFFSET = 0.35;

    using Cards = std::vector<std::shared_ptr<MachineContainer>>;

    /// Adds an empty ring that covers `area` to the canvas.
    LobbyCarousel(Sprite& canvas, const Rect& area, MachinePtr selected);
    void addCards(const MachineList& machines, TaskSender& sender);
    /// Turns to the selected machine and starts to take touches.
    void begin();
    /// One frame: turns a step, or comes to rest.
    void update();

    Sprite& container() const { return *mContainer; }
    const Cards& cards() const { return mCards; }
    /// Null when no card has that machine.
    MachineContainer* findCard(std::string_view sku) const;
    /// Null while the coming-soon card is in the middle.
    const MachinePtr& selectedMachine() const { return mSelectedMachine; }

    /// Jumps to the machine's card; false when there is none.
    bool goTo(std::string_view sku);
    void setScrollDisabled(bool disabled);
    /// How large and how solid a card is at its present place.
    double scaleOf(const MachineContainer& card) const;
    double alphaOf(const MachineContainer& card) const;

    Signal<> touchBegan;
    /// Every frame in which the ring turns.
    Signal<> scrolled;
    /// After a touch; with whether the selection is another than when the ring last came to rest.
    Signal<bool> settled;
    /// The middle card was tapped, and is not locked.
    Signal<> tapped;

private:
    std::size_t indexOf(const MachinePtr& machine) const;
    double ringLength() const { return mMachineWidth * static_cast<double>(mCards.size()); }
    bool hasLeftOnTheRight(double place) const { return place - mMachineWidth > mArea.width / 2; }
    bool hasLeftOnTheLeft(double place) const { return place + mMachineWidth < -mArea.width / 2; }
    void placeCard(std::size_t index);

    void scrollTo(std::size_t steps);
    void scrollOneStep();
    void snap();
    void onTouch(const TouchEvent& event);
    void onCardTouch(const MachineContainer& card, const TouchEvent& event);

    Rect mArea;
    std::shared_ptr<Sprite> mContainer;
    Cards mCards;
    std::vector<double> mMachinesPos;
    /// Also the distance between two cards.
    double mMachineWidth = 0;
    MachinePtr mSelectedMachine;
    MachinePtr mLastSelectedMachine;

    /// What is still to be turned, and what has been since the ring last had a card in the middle at rest.
    double mScroll = 0;
    double mScrollDistance = 0;
    /// On the stage; none while no touch is down.
    std::optional<Point> mBeginTouchLoc;
    bool mSettlePending = false;
    bool mScrollDisabled = false;
    Lifetime mLifetime;
};

} // namespace vespry
