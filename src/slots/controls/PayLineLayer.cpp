/*
 * Draws pay lines as images, either the first few by number or a collected set of winning ones.
 * Both ways end in drawTextureLine, which cuts each picture at the shared fraction
 * mLinePercentageToDraw. That fraction is 1 except during a reveal, when a tween takes it from 0
 * to 1 and redraws the winning lines at each update. Every redraw also moves the points that the
 * spark trails hold, so picture and sparks stay together.
 */
#include "slots/controls/PayLineLayer.h"

#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/definitions/DefinitionMng.h"
#include "core/display/layout/LayoutMovie.h"
#include "core/notification/TaskSender.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/LineDefinition.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

constexpr char WIN_SUFFIX[] = "_win";

} // namespace

PayLineLayer::PayLineLayer(TaskSender& sender) : mSender(sender), mLinePercentageTween(create<Tween>()) {
    setName("pay_lines");
    Sprite::setTouchable(false);
}

std::string PayLineLayer::skuOf(int number) {
    return "betline5_" + std::to_string(number - 1);
}

void PayLineLayer::prepare(int number) {
    const std::string sku = skuOf(number);
    imageOf(sku, sku);
    imageOf(sku, sku + WIN_SUFFIX);
}

std::shared_ptr<Image> PayLineLayer::imageOf(const std::string& sku, const std::string& name) {
    CResourceMng& resources = CResourceMng::getInstance();
    // In a browser the lines may come as pictures.
    if (Config::BROWSER && resources.isLoaded(name, ResourceConstants::GROUP_COMMON_MACHINE))
        return resources.getImage(name, ResourceConstants::GROUP_COMMON_MACHINE);
    // The layout is found by the line's sku and the picture in it by name, so one layout must hold
    // both the plain and the winning image.
    return resources.drawDisplayObject(name, *EmbeddedAssets::layout(sku)->getChildByName(name));
}

void PayLineLayer::drawLinesUpTo(int count) {
    // Besides clearing the layer, this ends a running reveal and sets the fraction back to 1, so
    // the lines of the bet come out whole.
    removeLines();
    for (int number = 1; number <= count; ++number) {
        if (const auto line = findDef<LineDefinition>(skuOf(number)))
            drawTextureLine(*line, line->getSku());
    }
}

// Winning lines add up from message to message until one with the action "delete" empties the
// list. removeLines alone takes away the images but keeps the list, so the next message draws the
// earlier lines again.
void PayLineLayer::onDrawLinesMessage(const CNotificationData& data) {
    if (data["action"].toText() == "delete") {
        removeLines();
        mCurrentLinesToDraw.clear();
        return;
    }
    for (const std::string& sku : data.get<std::vector<std::string>>("lines")) {
        const auto line = findDef<LineDefinition>(sku);
        // An unknown sku is skipped, and a line already in the list is not added twice. The test
        // compares pointers, so it relies on findDef giving the same object for the same sku.
        if (line && std::ranges::count(mCurrentLinesToDraw, line, &WinningLine::definition) == 0)
            mCurrentLinesToDraw.push_back({line, sku + WIN_SUFFIX});
    }
    if (Config::DRAW_PROGRESSIVE_LINES_FEATURE && data["animated"].truthy())
        onProgressiveLineDrawing();
    else
        drawWinningLines();
}

void PayLineLayer::removeLines() {
    stopReveal();
    removeChildren();
}

void PayLineLayer::stopReveal() {
    Engine::current().clock().remove(mLinePercentageTween);
    mLinePercentageToDraw = 1;
}

void PayLineLayer::dispose() {
    // The images belong to the resource manager and serve the next visit.
    removeLines();
    Sprite::dispose();
}

void PayLineLayer::onProgressiveLineDrawing() {
    // The fraction must be 0 before the tween starts and before the loop below, since tipOf reads
    // it to place each trail at its line's first point.
    mLinePercentageToDraw = 0;
    mLinePercentageTween->reset(this, SlotsEffectsConstants::DRAW_LINE_LENGTH)
        .animate(mLinePercentageToDraw, 1)
        .onUpdate(lifetime(), [this] { drawWinningLines(); });
    Engine::current().clock().add(mLinePercentageTween);

    for (WinningLine& line : mCurrentLinesToDraw) {
        // The line and its trail share this one point, which is how the trail learns where the tip
        // has got to.
        line.end = std::make_shared<Point>(tipOf(*line.definition));
        const auto trail = pooled<EffectNotificationData>();
        trail->type = SlotsEffectsList::PS_TRAIL;
        trail->set("endPosition", line.end);
        trail->time = SlotsEffectsConstants::DRAW_LINE_LENGTH;
        trail->container = sharedFrom(parent());
        mSender.send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM, trail);
    }
}

void PayLineLayer::drawWinningLines() {
    removeChildren();
    for (const WinningLine& line : mCurrentLinesToDraw) {
        drawTextureLine(*line.definition, line.imageName);
        // The new tip is written into the shared point. Putting a new pointer here would leave the
        // trail with the old one.
        if (line.end)
            *line.end = tipOf(*line.definition);
    }
}

void PayLineLayer::drawTextureLine(const LineDefinition& line, const std::string& imageName) {
    const auto image = addChild(imageOf(line.getSku(), imageName));
    image->setName(imageName);
    image->setPosition(line.getPositionXInCanvas(), line.getPositionYInCanvas());
    // Width and right-hand texture edge shrink by the same fraction, so the picture is cut off and
    // not squeezed. At 0.25 the left quarter of the picture fills a quarter of its width.
    image->setScaleX(mLinePercentageToDraw);
    image->setTexCoords(Corner::TopRight, {mLinePercentageToDraw, 0});
    image->setTexCoords(Corner::BottomRight, {mLinePercentageToDraw, 1});
}

// The tip's x is a fraction of the way from the first point to the last, and its y is interpolated
// within the segment that holds that x. With x from 0 to 400 and a fraction of 0.25 the tip is at
// 100; between points at 50 and 150 `along` is 0.5, so y lies halfway between theirs. The x values
// must rise from point to point.
Point PayLineLayer::tipOf(const LineDefinition& line) const {
    constexpr int LAST = LineDefinition::NUM_POINTS - 1;
    const auto xAt = [&](int point) -> double { return line.getPointAtXByNumPoint(point); };
    const auto yAt = [&](int point) -> double { return line.getPointAtYByNumPoint(point); };

    const double tip = std::lerp(xAt(0), xAt(LAST), mLinePercentageToDraw);
    int next = 1;
    while (next < LAST && xAt(next) < tip)
        ++next;
    const double along = (tip - xAt(next - 1)) / (xAt(next) - xAt(next - 1));
    return position() + Point{tip, std::lerp(yAt(next - 1), yAt(next), along)};
}

} // namespace vespry
