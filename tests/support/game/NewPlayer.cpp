#include "support/game/NewPlayer.h"

#include "core/popup/CPopup.h"
#include "core/popup/CPopupMng.h"
#include "engine/display/PictureWords.h"
#include "engine/text/TextField.h"
#include "slots/controls/TutorialCircle.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

namespace {

using namespace CNotificationTask;

constexpr char PAY_TABLE_NEXT[] = "PopupPayTable/btn_next";
/// The close button of the pay table's frame.
constexpr char PAY_TABLE_CLOSE[] = "PopupPayTable/btn_back";
constexpr double STEP_SECONDS = 0.2;
constexpr double LONGEST_PAUSE_SECONDS = 30;
constexpr Point LEVER_PULL{0, 90};
/// The controls a script may point at; the circle must lie on the middle of one of them, at every shape of screen.
constexpr std::array TARGETS{"btn_play",    "lever_spin",  "line_10",      "btn_pays",
                             "btn_powerup", "btn_max_bet", PAY_TABLE_NEXT, PAY_TABLE_CLOSE};
constexpr double ON_TARGET = 4;
constexpr char CELEBRATIONS_LAYER[] = "loading";
/// Of the figures of a ring placed at the edge.
constexpr double ROUNDING = 0.01;
/// The line buttons beside the reels, and the share of each across and down that the middle of its number takes.
constexpr int MOST_LINES = 20;
constexpr double LINE_NUMBER_SHARE = 0.3;
/// The popups that come up on the way, by the button that a player takes to go on.
constexpr std::array POPUP_BUTTONS{"Skip",
                                   "PopupMGOpening/btn_start",
                                   "PopupMGEnding/btn_continue",
                                   "PopupMachineUnlocked/btn_common",
                                   PAY_TABLE_CLOSE,
                                   "btn_close"};

/// The open popup that the object lies on, if any.
const CPopup* openPopupOf(const DisplayObject& object) {
    for (const Sprite* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
        if (const auto* popup = dynamic_cast<const CPopup*>(parent))
            return popup->isOpen() ? popup : nullptr;
    }
    return nullptr;
}

bool onOpenPopup(const DisplayObject& object) {
    return openPopupOf(object) != nullptr;
}

bool holds(const DisplayObject& outer, const DisplayObject& inner) {
    for (const DisplayObject* object = &inner; object != nullptr; object = object->parent()) {
        if (object == &outer)
            return true;
    }
    return false;
}

/// The rectangle on the stage of the words that the object shows, in its text or drawn into its pictures, if any.
std::optional<Rect> wordsOf(const DisplayObject& object) {
    if (const auto* label = dynamic_cast<const TextField*>(&object))
        return label->text().empty() ? std::nullopt
                                     : std::optional(label->transformTo(nullptr).apply(label->textBounds()));
    if (const auto* pictures = dynamic_cast<const PictureWords*>(&object))
        return pictures->wordsOnStage();
    return std::nullopt;
}

/// What the object says, for a message: its text, or whose pictures show the words.
std::string sayingOf(const DisplayObject& object) {
    if (const auto* label = dynamic_cast<const TextField*>(&object))
        return "\"" + label->text() + "\"";
    const DisplayObject* named = &object;
    while (named->name().empty() && named->parent() != nullptr)
        named = named->parent();
    return "the words drawn into the pictures of " + named->name();
}

/// Whether `above` is drawn over `below`, neither holding the other: the driver lists what is shown from the top down.
bool drawnOver(const std::vector<DisplayObjectPtr>& shown, const DisplayObject& above, const DisplayObject& below) {
    const auto at = [&](const DisplayObject& object) {
        return std::ranges::find_if(shown, [&](const DisplayObjectPtr& one) { return one.get() == &object; });
    };
    return at(above) < at(below);
}

} // namespace

bool NewPlayer::act(const std::function<bool()>& done) {
    for (double waited = 0; waited < LONGEST_PAUSE_SECONDS; waited += STEP_SECONDS) {
        if (done() || noteHint() || takePopup() || pick() || followCircle())
            return true;
        mGame.wait(STEP_SECONDS);
    }
    return false;
}

bool NewPlayer::actUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (!act(done))
            return false;
    }
    return true;
}

bool NewPlayer::circleShows() const {
    const auto circle = mGame.find<TutorialCircle>("tutorial_circle");
    return circle && circle->visible() && circle->alpha() == 1;
}

void NewPlayer::snap(std::string_view what) {
    if (!mShots.empty())
        mGame.saveScreenshot(fmt::format("{}_{:02}_{}", mShots, ++mShotCount, what));
}

bool NewPlayer::noteHint() {
    const int opened = mGame.tasks().count(INGAME_NOTIFICATION_OPEN);
    if (opened == mHints)
        return false;
    mHints = opened;
    mGame.wait(1); // Until it has slid in.
    snap("hint");
    return true;
}

bool NewPlayer::takePopup() {
    if (CPopupMng::getPopupCnt() == 0)
        return false;
    mGame.wait(0.8);
    // A control of the popup that the circle rings is the player's way on.
    if (const char* ringed = circleShows() ? ringedTarget() : nullptr; ringed && onOpenPopup(*mGame.get(ringed)))
        return false;
    for (const char* button : POPUP_BUTTONS) {
        if (mGame.canTap(button)) {
            snap("popup");
            EXPECT_FALSE(circleShows()) << "a circle over the popup of " << button;
            mGame.tap(button);
            mGame.wait(1);
            return true;
        }
    }
    return false;
}

bool NewPlayer::pick() {
    for (int stage = 1; stage <= 5; ++stage) {
        for (const char* format : {"stage_{}_area_1", "stage_{}_area_shelf_1"}) {
            if (const std::string item = fmt::format(fmt::runtime(format), stage); mGame.canTap(item)) {
                mGame.wait(1.5);
                if (!mGame.canTap(item))
                    return false;
                snap("bonus");
                mGame.tap(item);
                mGame.wait(1);
                return true;
            }
        }
    }
    return false;
}

bool NewPlayer::followCircle() {
    if (!circleShows())
        return false;
    mGame.wait(0.6);
    snap("circle");
    ++mCircles;
    const char* target = ringedTarget();
    EXPECT_NE(target, nullptr) << "the circle at " << circleCentre().x << "," << circleCentre().y << " rings nothing";
    if (target == nullptr)
        return false;
    const DisplayObjectPtr object = mGame.get(target);
    EXPECT_TRUE(drawnOver(mGame.allShown(), *mGame.get("tutorial_circle"), *object))
        << "the circle lies under " << target;
    expectRingDrawnWhole(*object);
    mLastRinged = target;
    if (std::ranges::find(mRinged, target) == mRinged.end())
        mRinged.emplace_back(target);
    if (std::string_view(target) == "lever_spin")
        mGame.drag(mGame.pointOn(*object), mGame.pointOn(*object) + LEVER_PULL);
    else
        mGame.tap(*object);
    mGame.wait(0.5);
    return true;
}

void NewPlayer::expectRingDrawnWhole(const DisplayObject& target) const {
    const Rect ring = mGame.get("tutorial_circle")->boundsIn(nullptr);
    const Rect window{0, 0, static_cast<double>(mGame.stage().stageWidth()),
                      static_cast<double>(mGame.stage().stageHeight())};
    const Rect cut = ring.intersection(window);
    EXPECT_TRUE(cut.width > ring.width - ROUNDING && cut.height > ring.height - ROUNDING)
        << "the window cuts the ring round " << target.name();
    // The words in sight beside the target, and those drawn into its pictures: on the popup that the target is on, or
    // on the screen. The celebrations fly across the whole screen for a moment, in a layer of their own, and no ring
    // could clear them.
    const CPopup* popup = openPopupOf(target);
    const DisplayObjectPtr celebrations = mGame.find(CELEBRATIONS_LAYER);
    for (const DisplayObjectPtr& object : mGame.allShown()) {
        const std::optional<Rect> words = wordsOf(*object);
        const bool ownText = dynamic_cast<const TextField*>(object.get()) != nullptr && holds(target, *object);
        if (!words || ownText || openPopupOf(*object) != popup || (celebrations && holds(*celebrations, *object)))
            continue;
        EXPECT_FALSE(TutorialCircle::strokeCrosses(ring, *words))
            << "the ring round " << target.name() << " covers " << sayingOf(*object);
    }
    // The line buttons stand close together, and their numbers, in the middle of their pictures, are what the player
    // picks them by: whatever the game knows of them, the ring leaves them in sight.
    for (int line = 1; line <= MOST_LINES; ++line) {
        const DisplayObjectPtr button = mGame.find(fmt::format("line_{}", line));
        if (!button || button.get() == &target || !mGame.isShown(button->name()))
            continue;
        const Rect face = button->boundsIn(nullptr);
        const Rect number{face.x + face.width * (1 - LINE_NUMBER_SHARE) / 2,
                          face.y + face.height * (1 - LINE_NUMBER_SHARE) / 2, face.width * LINE_NUMBER_SHARE,
                          face.height * LINE_NUMBER_SHARE};
        EXPECT_FALSE(TutorialCircle::strokeCrosses(ring, number))
            << "the ring round " << target.name() << " covers the number of " << button->name();
    }
}

Point NewPlayer::circleCentre() const {
    // The ring is drawn frame by frame: its middle is its pivot, and its size that of its frames.
    const auto circle = mGame.get("tutorial_circle");
    return circle->parent()->localToGlobal(circle->position());
}

const char* NewPlayer::ringedTarget() const {
    const Point centre = circleCentre();
    const auto target = std::ranges::find_if(TARGETS, [&](const char* name) {
        const auto object = mGame.find(name);
        return object && (object->boundsIn(nullptr).center() - centre).length() <= ON_TARGET;
    });
    return target == TARGETS.end() ? nullptr : *target;
}

} // namespace vespry
