/*
 * Draws what a tutorial script asks for over the game: gray filters, an arrow, a ring, squares, a
 * welcome message and a popup. The constructor ties each message to a handler, and build makes the
 * objects that those handlers use without checking, so it has to run before the script's messages
 * arrive. The filters lie on the owner's canvas, while the other figures are put on shared layers
 * by message. The ring is fitted to its target when shown and follows the popups that open and
 * close. Taking down undoes all this while the message center is still attached.
 */
#include "slots/tutorial/TutorialVisuals.h"

#include "base/Object.h"
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/display/CLayerMng.h"
#include "core/display/SpriteUtils.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/PopupNotificationData.h"
#include "core/popup/CPopupMng.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/controls/TutorialArrow.h"
#include "slots/controls/TutorialCircle.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/account/PopupPreferences.h"
#include "slots/popups/rewards/PopupTutorialMoreMachines.h"
#include "slots/tutorial/TutorialCircleFit.h"

#include <algorithm>
#include <optional>

namespace vespry {

namespace {

using namespace SlotsNotificationTask;

constexpr Point MASTER_CENTRE{Config::MASTER_WIDTH / 2.0, Config::MASTER_HEIGHT / 2.0};
constexpr double WELCOME_TEXT_HEIGHT = 30;
constexpr double WELCOME_FONT_SIZE = 30;
constexpr char WELCOME_TEXT[] = "Welcome To";
constexpr double CIRCLE_FPS = 12;

// Made one unit square, since layOutFilters stretches it to size later. That method also finds the
// band's two parts by the names given here, so the names must stay in step.
std::shared_ptr<Quad> makeFilterPart(const char* name) {
    const auto part = create<Quad>(1, 1, Color(TutorialVisuals::FILTER_COLOR));
    part->setName(name);
    return part;
}

/// The margins of the stage beyond the master area.
Point stageMargins() {
    // Each margin counts both sides together: a stage 1200 wide over a master area 1000 wide gives
    // 200, that is 100 on the left and 100 on the right. Callers halve it to reach the stage's
    // edge.
    const CLayerMng& layers = CLayerMng::getInstance();
    return {layers.getStageWidth() - Config::MASTER_WIDTH, layers.getStageHeight() - Config::MASTER_HEIGHT};
}

} // namespace

// Arrow and circle share showHighlight, which tells them apart by the "element" value in the data
// and not by the task that brought it.
TutorialVisuals::TutorialVisuals(std::shared_ptr<Sprite> canvas) : mCanvasRef(std::move(canvas)) {
    on(ACTION_GRAY_FILTER, &TutorialVisuals::showGrayFilter);
    on(ACTION_TUTORIAL_ARROW, &TutorialVisuals::showHighlight);
    on(ACTION_WELCOME_MESSAGE, &TutorialVisuals::showWelcomeMessage);
    on(ACTION_TUTORIAL_CIRCLE, &TutorialVisuals::showHighlight);
    on(ACTION_TUTORIAL_SQUARE, &TutorialVisuals::showSquare);
    on(ACTION_SCALE_ELEMENT, &TutorialVisuals::scaleElement);
    on(ACTION_OPEN_POPUP_MACHINES, [this] { openMoreMachines(); });
    on(CNotificationTask::ENQUEUE_POPUP, &TutorialVisuals::onPopupQueued);
    on(CNotificationTask::POPUP_CLOSED, [this] { onPopupClosed(); });
    on(CNotificationTask::RESIZE, [this] { layOutFilters(); });
}

// The owner may have called destroy already; mDestroyed then reduces this second call to letting
// go of the message center.
TutorialVisuals::~TutorialVisuals() {
    destroy();
}

std::shared_ptr<ITutorialVisuals> TutorialVisuals::createFor(CMessageCenter* center,
                                                             const std::shared_ptr<Sprite>& canvas) {
    const auto visuals = std::make_shared<TutorialVisuals>(canvas);
    // The center has to be set before build, which sends the layer requests through it and hands
    // it on to the popup.
    visuals->setMessageCenter(center);
    visuals->build();
    return visuals;
}

// Building

void TutorialVisuals::build() {
    mWasPreferencesOpen = false;
    mCircleTarget.clear();
    CResourceMng& resources = CResourceMng::getInstance();

    mGrayFilter = makeFilterPart("gray_filter");
    mGrayFilter->setAlpha(FILTER_ALPHA);
    mGrayFilter->setVisible(false);
    // Index 0 puts the filter beneath whatever the canvas already holds; showGrayFilter lifts it
    // to the top when it is wanted.
    mCanvasRef->addChildAt(mGrayFilter, 0);

    mGrayFilterWithBand = create<Sprite>();
    mGrayFilterWithBand->setName("gray_filter_band");
    mGrayFilterWithBand->setAlpha(FILTER_ALPHA);
    mGrayFilterWithBand->addChild(makeFilterPart("top"));
    mGrayFilterWithBand->addChild(makeFilterPart("bottom"));
    mGrayFilterWithBand->setVisible(false);
    mCanvasRef->addChild(mGrayFilterWithBand);
    layOutFilters();

    mTutorialArrow =
        create<TutorialArrow>(resources.getTexture("tutorial_arrow_down", ResourceConstants::GROUP_COMMON));
    mTutorialArrow->setName("tutorial_arrow");
    mTutorialArrow->setVisible(false);

    buildWelcomeMessage();

    mTutorialCircle = create<TutorialCircle>(
        resources.getTextureList("tutorial_circle", ResourceConstants::GROUP_COMMON), CIRCLE_FPS);
    mTutorialCircle->setName("tutorial_circle");
    mTutorialCircle->setVisible(false);
    mTutorialCircle->setTouchable(false);
    // With the pivot in the middle, setPosition places the ring's centre, and the scale that
    // fitCircle sets leaves that centre on the target.
    mTutorialCircle->setPivot(mTutorialCircle->width() / 2, mTutorialCircle->height() / 2);
    mTutorialCircle->setLoop(false);
    // The clock drives the ring's frames from here on, so destroy has to take it off again.
    Engine::current().clock().add(mTutorialCircle);

    for (auto& square : mTutorialBoxes) {
        square = create<Image>(resources.getTexture("tutorial_figure_box", ResourceConstants::GROUP_COMMON));
        square->setName("tutorial_square");
        square->setPivot(square->width() / 2, square->height() / 2);
        square->setTouchable(false);
        square->setVisible(false);
    }
    // Sent only now because the request covers the message, the arrow, the ring and the squares,
    // which must all exist by then.
    sendLayerObjects(CNotificationTask::ADD_CHILD_IN_LAYER);

    mScaledElements.clear();
    mPopupTutorialMoreMachines = create<PopupTutorialMoreMachines>();
    mPopupTutorialMoreMachines->build();
    mPopupTutorialMoreMachines->setMessageCenter(messageCenter());
    mPopupTutorialMoreMachines->setPosition(MASTER_CENTRE.x, MASTER_CENTRE.y);
}

void TutorialVisuals::buildWelcomeMessage() {
    mWelcomeMessage = create<Sprite>();
    mWelcomeMessage->setName("welcome_message");
    const auto character = mWelcomeMessage->addChild(create<Image>(EmbeddedAssets::texture("LoadingCharacter")));
    const auto title = create<TextField>(character->width(), WELCOME_TEXT_HEIGHT, WELCOME_TEXT,
                                         ResourceConstants::FONT_GROBOLD, WELCOME_FONT_SIZE);
    title->setHAlign(HAlign::Center);
    // A negative y puts the title above the picture: it runs from -30 to 0, where the character
    // begins.
    title->setY(-WELCOME_TEXT_HEIGHT);
    mWelcomeMessage->addChild(title);
    SpriteUtils::changePivotWithoutChangingPosition(*mWelcomeMessage);
    mWelcomeMessage->setPosition(MASTER_CENTRE.x, MASTER_CENTRE.y);
    // Scale 0 is what hides the message; showWelcomeMessage brings it in and out by scale alone
    // and leaves the visible flag untouched.
    mWelcomeMessage->setScale(0);
    mWelcomeMessage->setTouchable(false);
}

void TutorialVisuals::layOutFilters() {
    // The filters are null until build makes them, so a resize before that has nothing to lay out.
    if (!mGrayFilter)
        return;
    const CLayerMng& layers = CLayerMng::getInstance();
    const Point margin = stageMargins();
    const double stageWidth = layers.getStageWidth();
    // The canvas's origin is taken as the master area's corner, so the stage begins half a margin
    // to the left of it and above it.
    mGrayFilter->setPosition(-margin.x / 2, -margin.y / 2);
    mGrayFilter->setWidth(stageWidth);
    mGrayFilter->setHeight(layers.getStageHeight());

    // The band's sprite starts a whole margin to the left, and its parts are half a margin wider
    // than the stage. With a 1200 stage over a 1000 master they run from -200 to 1100, and the
    // stage's right edge is at 1100 too.
    mGrayFilterWithBand->setPosition(-margin.x, 0);
    DisplayObject& top = *mGrayFilterWithBand->childByName("top");
    top.setPosition(0, -margin.y / 2);
    top.setWidth(stageWidth + margin.x / 2);
    // Beginning half the margin above the master area, this height makes the part end exactly at
    // BAND_TOP. The rows from there to BAND_BOTTOM stay uncovered, whatever the stage's size.
    top.setHeight(BAND_TOP + margin.y / 2);
    DisplayObject& bottom = *mGrayFilterWithBand->childByName("bottom");
    bottom.setPosition(0, BAND_BOTTOM);
    bottom.setWidth(stageWidth + margin.x / 2);
    bottom.setHeight(BAND_BOTTOM_HEIGHT + margin.y / 2);
}

// Serves both adding and removing, so each object is taken from the same layer that it was put on.
// Change a layer here and both directions follow.
void TutorialVisuals::sendLayerObjects(Task task) {
    const auto request = pooled();
    const auto send = [&](const DisplayObjectPtr& object, int layer) {
        // One pooled request is reused for all the objects, so a receiver has to read the values
        // during the send and not keep the request.
        request->values.clear();
        request->set("layer", layer);
        request->set("align", static_cast<int>(CLayerMng::CENTER));
        request->set("displayObject", object);
        sendMessage(task, request.get());
    };
    send(mWelcomeMessage, CLayerMng::LAYER_POPUP);
    send(mTutorialArrow, CLayerMng::LAYER_POPUP);
    send(mTutorialCircle, CLayerMng::LAYER_POPUP);
    for (const auto& square : mTutorialBoxes)
        send(square, CLayerMng::LAYER_UI);
}

// The script's messages

void TutorialVisuals::showGrayFilter(const CNotificationData& data) {
    if (!data["visible"].truthy()) {
        // A hide message need not say which filter it means: both go.
        mGrayFilter->setVisible(false);
        mGrayFilterWithBand->setVisible(false);
        return;
    }
    // The two filters are of unrelated types, so both sides are converted to the common pointer
    // for the conditional to compile. Any type but "band" gives the full filter.
    const DisplayObjectPtr chosen =
        data["type"].toText() == "band" ? DisplayObjectPtr(mGrayFilterWithBand) : DisplayObjectPtr(mGrayFilter);
    chosen->setVisible(true);
    // The filter then covers everything on the canvas at this moment; what is added on top later
    // stays bright.
    mCanvasRef->moveToTop(chosen);
}

void TutorialVisuals::showWelcomeMessage(const CNotificationData& data) {
    AnimationClock& clock = Engine::current().clock();
    // A show soon after a hide would otherwise leave two tweens writing opposite scales to the
    // same message.
    clock.remove(mWelcomeMessageTween);
    const bool visible = data["visible"].truthy();
    Tween& tween = clock.tween(mWelcomeMessage, WELCOME_SECONDS, visible ? Easing::OUT_BACK : Easing::IN_BACK)
                       .scaleTo(visible ? 1 : 0);
    // Kept so that the next call, or destroy, can take this very tween off the clock.
    mWelcomeMessageTween = sharedFrom(&tween);
}

// Gives a position for objects on the centre-aligned layers. Their offset is subtracted because
// the layer adds it again: with an offset of (50, 30), the stage point (150, 80) becomes (100,
// 50). An "absolute" point is already on the stage; any other is in the canvas's coordinates and
// is converted first.
Point TutorialVisuals::placeOf(const CNotificationData& data) const {
    const Point point{data["x"].toNumber(0), data["y"].toNumber(0)};
    const Point onStage = data["absolute"].truthy() ? point : mCanvasRef->localToGlobal(point);
    return onStage - CLayerMng::getInstance().getAlignmentGlobalOffset(CLayerMng::CENTER);
}

void TutorialVisuals::showSquare(const CNotificationData& data) {
    if (!data["visible"].truthy()) {
        // Squares are not named in the messages, so one hide clears them all.
        for (const auto& square : mTutorialBoxes)
            square->setVisible(false);
        return;
    }
    // The visible flag is the only record of which squares are in use, so each show takes the
    // first free one.
    const auto hidden = std::ranges::find_if(mTutorialBoxes, [](const auto& square) { return !square->visible(); });
    // With the first four showing, the fifth moves.
    const auto& square = hidden == mTutorialBoxes.end() ? mTutorialBoxes.back() : *hidden;
    square->setPosition(placeOf(data));
    square->setVisible(true);
}

void TutorialVisuals::showHighlight(const CNotificationData& data) {
    const std::string element = data["element"].toText();
    const double delay = data["delay"].toNumber(0);
    DisplayObject* highlight = nullptr;
    if (element == ACTION_TUTORIAL_ARROW.name()) {
        mTutorialArrow->setDelay(delay);
        highlight = mTutorialArrow.get();
    } else if (element == ACTION_TUTORIAL_CIRCLE.name()) {
        // This runs for a hide message too, before "visible" is looked at; the branch for hiding
        // below stops the animation again.
        mTutorialCircle->setDelay(delay);
        mTutorialCircle->stop();
        mTutorialCircle->play();
        highlight = mTutorialCircle.get();
    } else {
        return;
    }
    const bool visible = data["visible"].truthy();
    if (visible) {
        // Centred on its control even at the screen's edge: moved in whole, it would ring the control's neighbour.
        // There it is drawn smaller instead.
        highlight->setPosition(placeOf(data));
        highlight->setVisible(true);
        if (highlight == mTutorialCircle.get()) {
            // fitCircle relies on this name and on the position set above, so it comes last. With
            // an empty name the ring is fitted without a target, and onPopupClosed leaves it
            // alone.
            mCircleTarget = data["target"].toText();
            fitCircle();
        }
    } else {
        highlight->setVisible(false);
        if (highlight == mTutorialCircle.get()) {
            mTutorialCircle->stop();
            // The script hid it: the preferences closing must not bring it back.
            mWasPreferencesOpen = false;
        }
    }
}

void TutorialVisuals::fitCircle() {
    // The fit expects the ring at its own size. A ring of 200 still scaled to 0.5 would be
    // measured as 100; if 80 were the most that fitted, the answer would be 0.8, and the ring
    // would be drawn at 160.
    mTutorialCircle->setScale(1);
    const Stage* stage = mTutorialCircle->stage();
    // Off the stage there is no window or text to measure against, so the ring stays at full size.
    if (stage == nullptr)
        return;
    std::optional<Rect> target;
    if (const CUIMng& ui = CUIMng::getInstance(); !mCircleTarget.empty() && ui.isElementOnStage(mCircleTarget)) {
        // Two opposite corners give the rectangle: (40, 60) and (140, 100) make it 100 wide and 40
        // high.
        const Point from = ui.getObjectGlobalPosition(mCircleTarget, Point{0, 0});
        const Point to = ui.getObjectGlobalPosition(mCircleTarget, Point{1, 1});
        target = Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    }
    // Ring, target and window must all be in the stage's coordinates, or the comparisons between
    // them mean nothing.
    TutorialCircleFit fit(mTutorialCircle->boundsIn(nullptr), target);
    fit.keepWithin({0, 0, static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    fit.avoidWordsOn(*stage, CPopupMng::getPopupCnt() > 0);
    const Point scale = fit.scale();
    // Set separately because the fit may answer with an oval.
    mTutorialCircle->setScaleX(scale.x);
    mTutorialCircle->setScaleY(scale.y);
}

void TutorialVisuals::scaleElement(const CNotificationData& data) {
    const std::string element = data["element"].toText();
    // A message for an element already held ends its effect, whatever its "visible" says. The
    // effect lets go of its object before the map drops it, since the sender may still share it.
    if (mScaledElements.contains(element)) {
        mScaledElements.get(element)->setDisplayObject(nullptr);
        mScaledElements.erase(element);
    } else if (data["visible"].truthy()) {
        // The effect comes ready-made in the message; without one nothing is stored.
        if (const auto effect = data["effect"].as<DisplayObjectEffectScale>())
            mScaledElements.set(element, effect);
    }
}

void TutorialVisuals::openMoreMachines() {
    // The same popup, made once in build, is queued at each request, so it is restarted first,
    // unless it is open at that moment.
    if (!mPopupTutorialMoreMachines->isOpen())
        mPopupTutorialMoreMachines->restart();
    const auto request = pooled<PopupNotificationData>();
    request->setPopup(mPopupTutorialMoreMachines, true, 0);
    send(CNotificationTask::ENQUEUE_POPUP, request);
}

void TutorialVisuals::onPopupQueued(const CNotificationData& data) {
    // Only a ring in sight is hidden and remembered, so one that the script had already hidden
    // does not come back when the preferences close. Other popups leave the ring as it is.
    if (std::dynamic_pointer_cast<PopupPreferences>(data["popup"].as<CPopup>()) && mTutorialCircle->visible()) {
        mTutorialCircle->setVisible(false);
        mWasPreferencesOpen = true;
    }
}

void TutorialVisuals::onPopupClosed() {
    // The flag waits for the last popup: if the preferences close while another is still open, the
    // ring returns when that one has gone too. This comes before the check below, so a returning
    // ring whose target has left the stage is hidden again at once.
    if (mWasPreferencesOpen && CPopupMng::getPopupCnt() == 0) {
        mTutorialCircle->setVisible(true);
        mWasPreferencesOpen = false;
    }
    // A circle around a popup's button goes with the popup, whether or not the script's step for that came: left, it
    // would ring nothing over the screen beneath.
    if (mTutorialCircle->visible() && !mCircleTarget.empty() &&
        !CUIMng::getInstance().isElementOnStage(mCircleTarget)) {
        mTutorialCircle->setVisible(false);
        mTutorialCircle->stop();
    }
}

// Taking down

void TutorialVisuals::destroy() {
    // The exchange sets the flag and tells whether it was set before. On a second call, or when
    // build never ran and there is no ring, only the message center is left to detach.
    if (std::exchange(mDestroyed, true) || !mTutorialCircle) {
        removeMessageCenter();
        return;
    }
    AnimationClock& clock = Engine::current().clock();
    clock.remove(mTutorialCircle);
    // Left on the clock they would go on writing to a screen that is gone.
    mTutorialArrow->setVisible(false);
    clock.remove(mWelcomeMessageTween);
    for (const auto& [name, effect] : mScaledElements)
        effect->setDisplayObject(nullptr);
    mScaledElements.clear();

    // Only what the visuals put there: the canvas and the rest of it are the owner's.
    mGrayFilter->removeFromParent();
    mGrayFilterWithBand->removeFromParent();
    // The layers are cleared by message, so this has to come before removeMessageCenter.
    sendLayerObjects(CNotificationTask::REMOVE_CHILD_IN_LAYER);
    // It points the way from this screen: asked for just before the screen was left, it would open over the next.
    mPopupTutorialMoreMachines->destroy();
    removeMessageCenter();
    // Released last, when nothing here needs the canvas any more.
    mCanvasRef = nullptr;
}

} // namespace vespry
