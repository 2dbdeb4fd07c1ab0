/*
 * Builds all the pictures of the tutorial once, each in a container of its own, and afterwards
 * only changes their alpha and moves a few parts. The constructor first fixes the panel's
 * position, the picture area and the scale, because the build methods work from them. While it
 * runs, `update` fades the current container in and the previous one out, lets `animate` place the
 * moving parts from the elapsed time, and then goes on to the next step, round and round.
 */
#include "slots/shop/scratchcards/ScratchCardTutorial.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/texture/RenderTexture.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/shop/scratchcards/ScratchCard.h"
#include "slots/shop/scratchcards/ScratchCardElement.h"
#include "texts/common.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vespry {

namespace {

constexpr Color SHINE_TINT = 0xFFD75A;
constexpr double SHINE_SCALE = 0.7;
constexpr double SAMPLE_PRIZE = 1000000;
// Dabs each way across the half-scratched cell, so 16 in its grid.
constexpr int SCRATCH_SAMPLES = 4;

} // namespace

ScratchCardTutorial::ScratchCardTutorial(CLayoutComposer& main, CLayoutComposer& scratchArea) {
    setName("ScratchCardTutorial");
    setTouchable(false);
    const CLayoutArea title = main.getArea("text_tutorial_title");
    // The title's corner becomes the panel's origin, and whatever is placed by the main layout has
    // it subtracted. With the title at (100, 50), an area at (80, 120) lies at (-20, 70) in the
    // panel.
    setPosition(title.x, title.y);
    const CLayoutArea area = main.getArea("area_tutorial");
    mArea = {static_cast<double>(area.x - title.x), static_cast<double>(area.y - title.y),
             static_cast<double>(area.width), static_cast<double>(area.height)};
    const CLayoutArea cell = scratchArea.getArea("area_label");
    mCellWidth = cell.width;
    mCellHeight = cell.height;
    // A cell drawn at this scale is exactly as high as the picture area. The layout's cell must
    // have a height above zero.
    mScale = mArea.height / mCellHeight;

    const auto titleField = main.getTextField(
        "text_tutorial_title", CTextMng::getInstance().getText(TextIDs::TID_GEN_SCRATCHCARD_TUTORIAL_TITLE));
    titleField->setPosition(titleField->x() - title.x, titleField->y() - title.y);
    addChild(titleField);

    for (int step = STATE_1; step < STATE_COUNT; ++step)
        mStateContainer[step] = addChild(makeStep(main, static_cast<Step>(step)));
    buildCoveredCell(*mStateContainer[STATE_1]);
    buildScratching(*mStateContainer[STATE_2], scratchArea);
    buildThreePrizes(*mStateContainer[STATE_3], scratchArea);
    buildButton(*mStateContainer[STATE_4]);
    // Containers start out opaque, so without this the four steps would show on top of each other.
    reset();
}

std::shared_ptr<Sprite> ScratchCardTutorial::makeStep(CLayoutComposer& main, Step step) {
    auto container = create<Sprite>();
    container->setName("tutorial_step_" + std::to_string(step + 1));
    // Steps count from 0 in the enum but from 1 in the names and text ids, so `STATE_1` takes the
    // body text that ends in 1.
    const std::string body = "TID_GEN_SCRATCHCARD_TUTORIAL_BODY" + std::to_string(step + 1);
    const auto text = main.getTextField("text_tutorial_body", SlotsStringUtils::getText(body));
    // Relies on the constructor having set the panel's position already; the text then stays where
    // the main layout puts it.
    text->setPosition(text->x() - x(), text->y() - y());
    container->addChild(text);
    return container;
}

std::shared_ptr<Quad> ScratchCardTutorial::addBacking(Sprite& step, double left, double top) const {
    auto backing = step.addChild(create<Quad>(mCellWidth * mScale, mCellHeight * mScale, ScratchCard::BACKING_COLOR));
    backing->setPosition(left, top);
    return backing;
}

void ScratchCardTutorial::addPrize(Sprite& step, const Quad& backing, CLayoutComposer& scratchArea) const {
    const CLayoutArea picture = scratchArea.getArea("reward_image");
    const auto coins =
        scratchArea.getImageWithoutPooling("reward_image", "icon_coins_6", CResourceConstants::GROUP_POPUPS);
    // The coins are drawn at half the scale of the cell, and their offset in the layout is halved
    // with them.
    coins->setScale(mScale / 2);
    coins->setPosition(backing.x() + picture.x * mScale / 2 - coins->width() / 4, backing.y() + picture.y * mScale / 2);
    step.addChild(coins);

    const auto amount = scratchArea.getTextField("text_prize", PKStringUtils::numberFormat(SAMPLE_PRIZE));
    // The layout's own position is read before the field is moved, then scaled and counted from
    // the backing: an x of 10 at scale 2 on a backing at 100 becomes 120.
    const double textX = amount->x();
    const double textY = amount->y();
    amount->setScale(mScale);
    amount->setPosition(backing.x() + textX * mScale, backing.y() + textY * mScale);
    step.addChild(amount);
}

void ScratchCardTutorial::addPointer(Step step, double scale, Point at) {
    auto pointer = mStateContainer[step]->addChild(
        CResourceMng::getInstance().getImage("icon_pointer", CResourceConstants::GROUP_POPUPS, false));
    // The pivot is in the texture's unscaled points, so it stays in the middle at whatever scale
    // the caller gives.
    pointer->setPivot(pointer->texture()->width() / 2, pointer->texture()->height() / 2);
    pointer->setScale(scale);
    pointer->setPosition(at);
    mPointers[step] = pointer;
    // `animate` sets x afresh from this place each time, so the sway cannot add up to a drift.
    mPointerHomeX[step] = at.x;
}

void ScratchCardTutorial::buildCoveredCell(Sprite& step) {
    const Point middle = mArea.center();
    const double side = mCellWidth * mScale;
    addBacking(step, middle.x - side / 2, middle.y - mCellHeight * mScale / 2);
    const auto cover =
        step.addChild(CResourceMng::getInstance().getImage("area_erase", CResourceConstants::GROUP_POPUPS, false));
    // Taken from the cover texture's own height and not from the cell layout, so the cover fills
    // the area's height whatever its resolution.
    const double coverScale = mArea.height / cover->texture()->height();
    cover->setScale(coverScale);
    cover->setPosition(middle.x - cover->width() / 2, middle.y - cover->height() / 2);
    // The pointer's middle starts a quarter of the cover's width to its right: a cover at 200 that
    // is 200 wide puts it at 450.
    addPointer(STATE_1, coverScale, {cover->x() + cover->width() * 1.25, middle.y});
}

void ScratchCardTutorial::buildScratching(Sprite& step, CLayoutComposer& scratchArea) {
    const Point middle = mArea.center();
    const auto backing = addBacking(step, middle.x - mCellWidth * mScale / 2, middle.y - mCellHeight * mScale / 2);
    addPrize(step, *backing, scratchArea);

    CResourceMng& resources = CResourceMng::getInstance();
    // A real cell serves as a still picture here: it is not enabled, so it hears no touches, and
    // `eraseAt` shapes its cover without counting sectors.
    const auto cell = create<ScratchCardElement>(resources.getTexture("pencil", ResourceConstants::GROUP_COMMON),
                                                 resources.getTexture("area_erase", CResourceConstants::GROUP_POPUPS));
    // The size is read before the cell is scaled, because `eraseAt` takes the cell's own points.
    const double width = cell->width();
    const double height = cell->height();
    // On a cell 200 wide the dabs are centred at 50, 100, 150 and 200, so they reach the right and
    // bottom edges but none is centred on the left or top one.
    for (int i = 1; i <= SCRATCH_SAMPLES; ++i) {
        for (int j = 1; j <= SCRATCH_SAMPLES; ++j)
            cell->eraseAt(width * i / SCRATCH_SAMPLES, height * j / SCRATCH_SAMPLES);
    }
    // The grid above already has a dab in the middle. More of them take away more cover only where
    // the brush is partly transparent.
    cell->eraseAt(width / 2, height / 2);
    cell->eraseAt(width / 2, height / 2);
    cell->setScale(mScale);
    cell->setPosition(backing->x(), backing->y());
    // The cell goes in after the backing and the prize, so that they show through the rubbed
    // parts.
    step.addChild(cell);
    addPointer(STATE_2, mScale, {cell->x() + cell->width() * 3 / 4, cell->y() + cell->height() / 2});
}

void ScratchCardTutorial::buildThreePrizes(Sprite& step, CLayoutComposer& scratchArea) {
    const double side = mCellWidth * mScale;
    // Four equal gaps around three cells, each taken to be as wide as the area is high, which fits
    // a square cell. An area of 700 by 200 gives gaps of 25 and cells at 25, 250 and 475 from its
    // left edge.
    const double gap = (mArea.width - 3 * mArea.height) / 4;
    for (int i = 0; i < 3; ++i) {
        const auto backing =
            addBacking(step, mArea.x + gap * (i + 1) + i * side, mArea.y + (mArea.height - mCellHeight * mScale) / 2);
        // Added between the backing and the prize, so the shine turns behind the coins and the
        // amount.
        auto shine =
            step.addChild(CResourceMng::getInstance().getImage("shine", ResourceConstants::GROUP_COMMON, false));
        shine->setPivot(shine->texture()->width() / 2, shine->texture()->height() / 2);
        shine->setScale(SHINE_SCALE * mScale);
        shine->setColor(SHINE_TINT);
        shine->setPosition(backing->x() + backing->width() / 2, backing->y() + backing->height() / 2);
        mShine[i] = shine;
        addPrize(step, *backing, scratchArea);
    }
}

void ScratchCardTutorial::buildButton(Sprite& step) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const auto button = library.getButton("btn_common_l", "txt_btn_common_l", "btn_middle");
    library.dispose();
    button->setText(CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_TRY_AGAIN));
    // Only a picture of the button that comes below the card once it is played, still and with no pointer: a button
    // here, or a picture that asks to be pressed, would offer another card before this one is played, and do nothing.
    button->setPosition(0, 0);
    auto picture = std::make_shared<RenderTexture>(button->width(), button->height());
    // The picture is a snapshot, so the text has to be set by now. The button was moved to the
    // origin because drawing follows its position, and the texture is only as large as the button.
    picture->draw(*button);
    const auto image = step.addChild(create<Image>(std::move(picture)));
    image->setName("try_again_picture");
    image->setTouchable(false);
    const Point middle = mArea.center();
    image->setPosition(middle.x - image->width() / 2, middle.y - image->height() / 2);
}

// Unlike `pause`, which keeps the step and its fade for the next `start`, this goes back to the
// first step.
void ScratchCardTutorial::stop() {
    mRunning = false;
    reset();
}

// Leaves the running flag alone, so a tutorial that is running goes straight on from the first
// step.
void ScratchCardTutorial::reset() {
    mCurrentState = STATE_1;
    // The first step has nothing to fade out, so the last one stands in as previous, already at
    // alpha 0.
    mPreviousState = STATE_4;
    for (const auto& container : mStateContainer)
        container->setAlpha(0);
    mStateContainer[STATE_1]->setAlpha(1);
    mElapsedTime = 0;
    mTimer = STATE_LENGTH;
}

void ScratchCardTutorial::update(int dt) {
    if (!mRunning)
        return;
    mElapsedTime += dt;
    Sprite& current = *mStateContainer[mCurrentState];
    Sprite& previous = *mStateContainer[mPreviousState];
    // At 0.00125 per ms a fade takes 800 of the 3000 ms of a step. It must stay shorter than the
    // step, because only two containers are faded: a third one left half visible would stay so
    // until its turn came again.
    current.setAlpha(std::min(current.alpha() + dt * FADE_SPEED, 1.0));
    previous.setAlpha(std::max(previous.alpha() - dt * FADE_SPEED, 0.0));
    animate(mPreviousState);
    animate(mCurrentState);
    mTimer -= dt;
    if (mTimer <= 0) {
        mPreviousState = mCurrentState;
        mCurrentState = static_cast<Step>((mCurrentState + 1) % STATE_COUNT);
        // The time by which the step overran is dropped: at 16 ms an update, a step lasts 188
        // updates, or 3008 ms.
        mTimer = STATE_LENGTH;
    }
}

void ScratchCardTutorial::animate(Step step) {
    if (mStateContainer[step]->alpha() <= 0)
        return;
    // The time runs on across steps, so nothing jumps when they change. One sway takes about 628
    // ms, and a pointer 120 wide moves 10 to either side.
    const double sway = std::sin(mElapsedTime * SINE_FREQUENCY) * SINE_AMPLITUDE;
    // Steps without a pointer hold null here.
    if (const auto& pointer = mPointers[step])
        pointer->setX(mPointerHomeX[step] + sway * pointer->width());
    // The angle also comes from the total time and not from the last angle: 3000 ms make 1.5
    // radians.
    if (step == STATE_3)
        std::ranges::for_each(mShine, [this](const auto& shine) { shine->setRotation(mElapsedTime * ROTATION_SPEED); });
}

} // namespace vespry
