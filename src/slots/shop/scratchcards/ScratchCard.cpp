/*
 * Lays out a three-by-three card whose cells hide prizes under scratchable covers, and carries
 * each card from the deal to the flight of its prize. The host builds it once, then deals with
 * generateNewCard and keeps calling update, which does the polling: cells go from full to clear to
 * clear-animation-ended, and the whole card moves on when all nine agree. Tween callbacks make the
 * last of those cell changes, so the state array is shared between update and the animation clock.
 * The server request leaves when the last cell is cleared, while the reveal may still be running.
 * After the reveal, overlays lying on the three winning cells glow, fly to the middle and send off
 * a particle effect.
 */
#include "slots/shop/scratchcards/ScratchCard.h"

#include "base/Random.h"
#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/input/Touch.h"
#include "engine/text/TextField.h"
#include "platform/Runtime.h"
#include "platform/gpu/Bitmap.h"
#include "platform/window/Cursor.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/shop/scratchcards/ScratchCardElement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr char BRUSH[] = "pencil";
constexpr char COVER[] = "area_erase";
constexpr char SHINE[] = "shine";
// Both the layout's name for the picture and the child name that showToken looks up to replace the
// previous picture, so whatever takes that place has to carry it.
constexpr char REWARD_IMAGE[] = "reward_image";
constexpr char PRIZE_TEXT[] = "text_prize";
constexpr char SOFTWARE_POINTER[] = "icon_pointer";
constexpr double SOFTWARE_POINTER_SCALE = 0.7;
constexpr double BACKING_ALPHA = 0.85;
constexpr double PRIZE_POP_SCALE = 1.2;
// Taken once for growing and once for shrinking back, so a whole pop lasts two thirds of a second.
constexpr double PRIZE_POP_SECONDS = 1.0 / 3;
constexpr double CELL_FADE_SECONDS = 0.25;
// The floor to which the win presentation fades the nine cell prizes, so that they stay faintly
// readable behind the overlays.
constexpr double DIMMED_PRIZE_ALPHA = 0.2;
/// A token that is not the winner shows up at most this often, unless its own minimum asks for more.
constexpr int MAX_COPIES_OF_OTHERS = ScratchCard::PRIZE_REQUIRED_TOKENS - 1;

} // namespace

ScratchCard::ScratchCard() = default;

// To be called once, before the first card: generateNewCard fills the sprites made here, and the
// overlay list is appended to and later read by fixed index.
void ScratchCard::build(CLayoutComposer& main, std::shared_ptr<CLayoutComposer> scratchArea) {
    mScratchAreaComposerRef = std::move(scratchArea);
    mCardsArea = main.getArea("area_scratchcard");
    CLayoutArea cell = mScratchAreaComposerRef->getArea("area_label");
    const int unscaledWidth = cell.width;
    const int unscaledHeight = cell.height;
    // Cells that are too wide together shrink by one factor for both directions, which keeps their
    // proportions. With an area 540 wide and cells 200 wide, the scale is 540 / 3 / 200 = 0.9 and
    // each cell becomes 180 wide. Cells that fit keep their size and a scale of 1.
    if (CARD_COLUMNS * cell.width > mCardsArea.width) {
        mElementScale = static_cast<double>(mCardsArea.width) / CARD_COLUMNS / cell.width;
        cell.scaleX = cell.scaleY = mElementScale;
        cell.width = static_cast<int>(std::floor(cell.width * mElementScale));
        cell.height = static_cast<int>(std::floor(cell.height * mElementScale));
    }
    // Three cells leave four gaps, counting both outer edges. An area 600 wide with cells of 180
    // leaves 60, so each gap is 15 and the cells start 15, 210 and 405 from the area's left edge.
    const int gapX = static_cast<int>(std::trunc((mCardsArea.width - CARD_COLUMNS * cell.width) / 4.0));
    const int gapY = static_cast<int>(std::trunc((mCardsArea.height - CARD_ROWS * cell.height) / 4.0));

    CResourceMng& resources = CResourceMng::getInstance();
    const TexturePtr brush = resources.getTexture(BRUSH, ResourceConstants::GROUP_COMMON);
    const TexturePtr cover = resources.getTexture(COVER, CResourceConstants::GROUP_POPUPS);
    std::vector<std::shared_ptr<Quad>> backings;
    std::vector<std::shared_ptr<Image>> overlayShines;
    std::vector<std::shared_ptr<Sprite>> overlayPrizes;
    for (int row = 0; row < CARD_ROWS; ++row) {
        // One slot more than the columns: its shine and prize become the row's winner overlay.
        for (int slot = 0; slot <= CARD_COLUMNS; ++slot) {
            const double x = mCardsArea.x + gapX + (gapX + cell.width) * slot;
            const double y = mCardsArea.y + gapY + (gapY + cell.height) * row;
            const Point middle{x + cell.width / 2.0, y + cell.height / 2.0};

            auto prize = makePrizeContainer(cell);
            // The pivot is in the container's own units, before scaling, so it takes the unscaled
            // cell size; the scaled size would put the prize off centre on a shrunken card.
            prize->setPivot(std::trunc(unscaledWidth / 2.0), std::trunc(unscaledHeight / 2.0));
            prize->setPosition(middle);
            prize->setScale(mElementScale);

            auto shine = resources.getImage(SHINE, ResourceConstants::GROUP_COMMON, false);
            shine->setPivot(std::trunc(shine->width() / 2), std::trunc(shine->height() / 2));
            shine->setPosition(middle);
            shine->setScale(0);
            shine->setAlpha(0);
            shine->setTouchable(false);
            mShineScaleValue = cell.width / shine->texture()->width() + WIN_SHINE_SCALE;

            if (slot == CARD_COLUMNS) {
                // Each card moves the overlay onto its winning cell; until then it waits on the row's last one, so
                // that the card's bounds are those of its cells and its host can centre it.
                const Point lastCell = mCardPrizes[row * CARD_COLUMNS + CARD_COLUMNS - 1]->position();
                // The row's last cell already exists here, because its slot was handled just
                // before this one.
                shine->setPosition(lastCell);
                prize->setPosition(lastCell);
                overlayShines.push_back(std::move(shine));
                overlayPrizes.push_back(std::move(prize));
                continue;
            }
            const int index = row * CARD_COLUMNS + slot;
            auto backing = create<Quad>(cell.width, cell.height, ScratchCard::BACKING_COLOR);
            backing->setAlpha(BACKING_ALPHA);
            backing->setPosition(x, y);
            backing->setTouchable(false);
            backings.push_back(std::move(backing));
            mCardWinEffect[index] = std::move(shine);
            mCardPrizes[index] = std::move(prize);
            auto element = create<ScratchCardElement>(brush, cover);
            element->setName("scratch_cell_" + std::to_string(index));
            element->setScaleX(cell.scaleX);
            element->setScaleY(cell.scaleY);
            element->setPosition(x, y);
            mCardElements[index] = std::move(element);
            mCardState[index] = ScratchCardElement::CARD_STATE_FULL;
        }
    }

    // Later children lie on top, so this order puts the backing lowest, then shine, prize and
    // scratchable cover. The overlays come after the covers, so a winning prize can pass over
    // neighbouring cells on its way to the middle.
    for (const auto& backing : backings)
        addChild(backing);
    for (const auto& shine : mCardWinEffect)
        addChild(shine);
    for (const auto& prize : mCardPrizes)
        addChild(prize);
    for (const auto& element : mCardElements)
        addChild(element);
    // Stored in pairs: row r has its shine at 2 * r and its prize at 2 * r + 1. Row 1 is therefore
    // at 2 and 3. Other methods rely on this order, and cast the odd entries to Sprite.
    for (int row = 0; row < CARD_ROWS; ++row) {
        mPrizedTokensContainers.push_back(addChild(overlayShines[row]));
        mPrizedTokensContainers.push_back(addChild(overlayPrizes[row]));
    }

    // A cursor that takes bitmaps gets the coin as its own shape, with the hot spot in the middle.
    // Otherwise a browser gets an image that onMove drags along and update fades; elsewhere there
    // is no coin pointer and mCoinPointer stays null.
    Cursor& cursor = Engine::current().cursor();
    if (cursor.supportsBitmaps()) {
        const auto bitmap = resources.getBitmapData("coin_cursor", ResourceConstants::GROUP_COMMON);
        cursor.registerBitmap(COIN_CURSOR, *bitmap, bitmap->width() / 2, bitmap->height() / 2);
    } else if (Config::BROWSER) {
        mCoinPointer = addChild(resources.getImage(SOFTWARE_POINTER, CResourceConstants::GROUP_POPUPS, false));
        mCoinPointer->setScale(SOFTWARE_POINTER_SCALE);
        mCoinPointer->setAlpha(0);
        mCoinPointer->setTouchable(false);
        mCoinPointer->setPivot(brush->width() / 2, mCoinPointer->texture()->height() / 2);
    }
    // A host that keeps its card between openings shows it again before it updates it.
    addedToStage.connect(lifetime(), [this] { followLevel(); });
    mAllCleared = mAllClearedAnimEnd = false;
}

std::shared_ptr<Sprite> ScratchCard::makePrizeContainer(const CLayoutArea& cell) {
    auto prize = create<Sprite>();
    prize->setTouchable(false);
    // Stands in for the token's picture until the first card.
    auto placeholder = create<Quad>(cell.width, cell.height);
    placeholder->setName(REWARD_IMAGE);
    placeholder->setAlpha(0);
    prize->addChild(placeholder);
    prize->addChild(mScratchAreaComposerRef->getTextField(PRIZE_TEXT, "0"));
    return prize;
}

void ScratchCard::showToken(Sprite& prize, const ScratchCardTokenDefinition& token) const {
    // On the first card this removes the transparent placeholder, later the previous card's
    // picture.
    if (const auto old = prize.childByName(REWARD_IMAGE))
        prize.removeChild(old);
    const auto picture = CResourceMng::getInstance().getImage(token.getAssetId(), token.getAssetGroup());
    picture->setName(REWARD_IMAGE);
    picture->setTouchable(false);
    const double halfWidth = picture->width() / 2;
    const double halfHeight = picture->height() / 2;
    // Moving the pivot to the middle would shift the picture by half its size, so the position
    // makes up for it: a picture of 100 by 80 at the origin gets pivot and position 50, 40 and
    // stays where it was. Layout scaling then works around its middle.
    picture->setPivot(halfWidth, halfHeight);
    picture->setPosition(picture->x() + halfWidth, picture->y() + halfHeight);
    mScratchAreaComposerRef->applyTransformationsByName(*picture, REWARD_IMAGE);
    // At the bottom of the container, so that the amount stays readable over the picture.
    prize.addChildAt(picture, 0);
}

// Works on local data and the caller's array and changes no member, which lets generateNewCard
// fail before it has touched the current card.
ScratchCard::Tokens ScratchCard::drawTokens(const ScratchCardDefinition& card,
                                            const std::shared_ptr<const ScratchCardTokenDefinition>& winner,
                                            std::array<int, CARD_ROWS>& winningCells) const {
    Random& random = Runtime::current().random();
    for (int row = 0; row < CARD_ROWS; ++row)
        winningCells[row] = row * CARD_COLUMNS + static_cast<int>(std::floor(random.next() * CARD_COLUMNS));

    // The winner takes exactly one cell in each row. It is taken out of the candidates below, so
    // its own minimum adds no copies and it cannot turn up a fourth time as a filler.
    std::map<std::string, int> counts{{winner->getSku(), PRIZE_REQUIRED_TOKENS}};
    auto candidates = card.getValidTokens();
    if (const auto own = std::ranges::find(candidates, winner->getSku(), &ScratchCardTokenDefinition::getSku);
        own != candidates.end())
        candidates.erase(own);

    std::vector<std::shared_ptr<const ScratchCardTokenDefinition>> fillers;
    for (const auto& token : candidates) {
        for (int copy = 0; copy < token->getMinPerCard(); ++copy)
            fillers.push_back(token);
        counts[token->getSku()] = token->getMinPerCard();
    }
    // Tokens whose minimum already reaches the limit get no random copies on top. Walking
    // backwards keeps erasing simple: erase returns the element after the gap, and the next
    // decrement lands on the one not yet looked at.
    for (auto token = candidates.end(); token != candidates.begin();) {
        --token;
        if (counts[(*token)->getSku()] >= MAX_COPIES_OF_OTHERS)
            token = candidates.erase(token);
    }
    // With two copies already placed by minimums, 9 - 3 - 2 = 4 cells are left to chance. Without
    // any minimums there are six, which takes at least three other tokens at two copies each; with
    // fewer, the candidates run out and the card is refused.
    const int freeSlots = CARD_ELEMENT_COUNT - PRIZE_REQUIRED_TOKENS - static_cast<int>(fillers.size());
    for (int slot = 0; slot < freeSlots; ++slot) {
        if (candidates.empty())
            throw std::runtime_error(NOT_ENOUGH_TOKENS);
        const auto picked = candidates.begin() + static_cast<int>(std::floor(random.next() * candidates.size()));
        fillers.push_back(*picked);
        if (++counts[(*picked)->getSku()] >= MAX_COPIES_OF_OTHERS)
            candidates.erase(picked);
    }

    Tokens tokens;
    for (int index = 0; index < CARD_ELEMENT_COUNT; ++index) {
        // Index 5 lies in row 5 / 3 = 1, so it gets the winner if winningCells[1] is 5. Other
        // cells draw a random filler and remove it, which shuffles the fillers without repeating a
        // copy.
        if (winningCells[index / CARD_COLUMNS] == index) {
            tokens[index] = winner;
            continue;
        }
        const auto drawn = fillers.begin() + static_cast<int>(std::floor(random.next() * fillers.size()));
        tokens[index] = *drawn;
        fillers.erase(drawn);
    }
    return tokens;
}

void ScratchCard::generateNewCard(std::shared_ptr<const ScratchCardDefinition> card,
                                  const std::string& winningTokenSku) {
    const auto winner = findDef<ScratchCardTokenDefinition>(winningTokenSku);
    if (!card || !winner)
        throw std::invalid_argument("No scratch card token " + winningTokenSku);
    std::array<int, CARD_ROWS> winningCells{};
    const Tokens tokens = drawTokens(*card, winner, winningCells);

    mCardDef = std::move(card);
    // Has to come before the cells are reset: a tween left from the previous card would go on
    // changing alpha and scale, and its completion could mark a fresh cell as already revealed.
    stopTweens();
    mPrizedTokensIndexes = winningCells;
    mCardTokens = tokens;
    for (int index = 0; index < CARD_ELEMENT_COUNT; ++index) {
        ScratchCardElement& element = *mCardElements[index];
        element.setAlpha(1);
        element.resetCanvas();
        mCardWinEffect[index]->setVisible(false);
        mCardState[index] = ScratchCardElement::CARD_STATE_FULL;
        Sprite& prize = *mCardPrizes[index];
        prize.setAlpha(1);
        prize.setScale(mElementScale);
        showToken(prize, *tokens[index]);
    }

    AnimationClock& clock = Engine::current().clock();
    for (int row = 0; row < CARD_ROWS; ++row) {
        const int cell = mPrizedTokensIndexes[row];
        const auto& shine = mPrizedTokensContainers[2 * row];
        const auto prize = std::static_pointer_cast<Sprite>(mPrizedTokensContainers[2 * row + 1]);
        clock.removeTweens(*shine);
        clock.removeTweens(*prize);
        // The overlays move onto this card's winning cells but stay transparent, since showing
        // them now would give the prize away. runWinPresentation makes them visible.
        shine->setPosition(mCardWinEffect[cell]->position());
        prize->setPosition(mCardPrizes[cell]->position());
        shine->setAlpha(0);
        prize->setAlpha(0);
        showToken(*prize, *winner);
    }
    // Needs the new tokens and winning indexes in place, because it reads both.
    showPrizes();
    mPrizedToCenterTimer = PRIZED_TO_CENTER_MS;
    mAllCleared = mAllClearedAnimEnd = false;
}

// The cells come first, because each overlay copies the text of the winning cell beneath it.
// Noting the inflation at the end is what lets followLevel skip the work until the level changes
// it again.
void ScratchCard::showPrizes() {
    for (int index = 0; index < CARD_ELEMENT_COUNT; ++index)
        mCardPrizes[index]->childByName<TextField>(PRIZE_TEXT)->setText(prizeTextOf(mCardTokens[index]));
    for (int row = 0; row < CARD_ROWS; ++row) {
        auto& prize = static_cast<Sprite&>(*mPrizedTokensContainers[2 * row + 1]);
        prize.childByName<TextField>(PRIZE_TEXT)->setText(getPrizeText(mPrizedTokensIndexes[row]));
    }
    mShownInflation = ScratchCardTokenDefinition::inflation();
}

void ScratchCard::followLevel() {
    // The server pays by the level of the moment it consumes the card, not by the one at which it was dealt.
    if (mCardDef && !mAllCleared && mShownInflation != ScratchCardTokenDefinition::inflation())
        showPrizes();
}

std::string ScratchCard::getPrizeText(int cell) const {
    return mCardPrizes.at(cell)->childByName<TextField>(PRIZE_TEXT)->text();
}

// Shows a single amount even if a token carries several rewards: coins come before power-ups, and
// power-ups before scratch cards. A token without any of them reads "0", as does an empty cell.
std::string ScratchCard::prizeTextOf(const std::shared_ptr<const ScratchCardTokenDefinition>& token) {
    if (!token)
        return "0";
    double amount = 0;
    if (token->getRewardCoinsBase() > 0)
        amount = token->getRewardCoinsInflated();
    else if (token->getRewardPowerupsAmount() > 0)
        amount = token->getRewardPowerupsAmount();
    else if (token->getRewardScratchcardAmount() > 0)
        amount = token->getRewardScratchcardAmount();
    return PKStringUtils::numberFormat(amount);
}

void ScratchCard::enable() {
    for (const auto& element : mCardElements)
        element->enable();
}

void ScratchCard::disable() {
    for (const auto& element : mCardElements)
        element->disable();
}

// Touches the elements alone. Cell states, reveal effects and the server request follow from
// update, so the host has to keep calling it afterwards.
void ScratchCard::clearAll() {
    for (const auto& element : mCardElements)
        element->clear();
}

// The three winning cells hold the same token, so the first row's stands for all. Before the first
// card this is null.
std::shared_ptr<const ScratchCardTokenDefinition> ScratchCard::getPrizedToken() const {
    return mCardTokens[mPrizedTokensIndexes[0]];
}

void ScratchCard::update(int dt) {
    // Runs even without a card. At 1 / 250 per millisecond, a 16 ms frame changes the alpha by
    // 0.064, so a full fade takes about a quarter of a second.
    if (mCoinPointer) {
        const double step = dt * POINTER_ALPHA_SPEED;
        mCoinPointer->setAlpha(mCoinPointer->alpha() + (mShowCoinPointer ? step : -step));
    }
    if (!mCardDef)
        return;
    followLevel();
    if (mAllClearedAnimEnd) {
        runWinPresentation(dt);
        return;
    }
    for (int index = 0; index < CARD_ELEMENT_COUNT; ++index) {
        mCardElements[index]->update(dt);
        // isCleared stays true on later frames, so the check for the full state is what starts
        // each cell's effect just once.
        if (mCardElements[index]->isCleared() && mCardState[index] == ScratchCardElement::CARD_STATE_FULL) {
            startClearEffect(index);
            mCardState[index] = ScratchCardElement::CARD_STATE_CLEAR;
        }
    }
    // Two different conditions: no cell is still full, and every cell has finished its reveal.
    // With eight cells finished and the ninth just cleared, the first holds and the request goes
    // out, while the win presentation waits for the second.
    const bool allCleared =
        std::ranges::none_of(mCardState, [](int state) { return state == ScratchCardElement::CARD_STATE_FULL; });
    mAllClearedAnimEnd = std::ranges::all_of(
        mCardState, [](int state) { return state == ScratchCardElement::CARD_STATE_CLEAR_ANIM_END; });
    // Comparing with the previous update's value limits the request to one per card; repeating it
    // each frame would ask the server to consume again.
    if (allCleared && !mAllCleared) {
        sendCardResult(true);
        send(PROFILE_SCRATCH_CARD_COMPLETE, {{"sku", mCardDef->getSku()}});
    }
    mAllCleared = allCleared;
}

void ScratchCard::runWinPresentation(int dt) {
    mShowCoinPointer = false;
    // Loses 2 / 1000 per millisecond, so a prize goes from full alpha to the floor of 0.2 in 400
    // ms.
    for (const auto& prize : mCardPrizes)
        prize->setAlpha(std::max(prize->alpha() - dt * 2 * WIN_EFFECT_ALPHA_SPEED, DIMMED_PRIZE_ALPHA));
    for (int row = 0; row < CARD_ROWS; ++row) {
        DisplayObject& shine = *mPrizedTokensContainers[2 * row];
        shine.setAlpha(shine.alpha() + dt * WIN_EFFECT_ALPHA_SPEED);
        mPrizedTokensContainers[2 * row + 1]->setAlpha(1);
        shine.setScale(std::min(shine.scaleX() + dt * WIN_EFFECT_SCALE_SPEED, mShineScaleValue));
        shine.setRotation(shine.rotation() + dt * WIN_EFFECT_ROTATION_SPEED);
    }
    // Zero means that the flight has already started. The countdown therefore launches it once,
    // while the shines keep turning on later updates.
    if (mPrizedToCenterTimer > 0) {
        mPrizedToCenterTimer -= dt;
        if (mPrizedToCenterTimer <= 0) {
            flyToCenter();
            mPrizedToCenterTimer = 0;
        }
    }
}

// Three animations start together: the shine, the prize's pop and the cover's fade, which removes
// whatever cover was left unscratched. The shine is the longest, with one second to grow and one
// to vanish, and only its second half reports the cell as finished. Two seconds thus pass before
// that cell stops holding back the win presentation.
void ScratchCard::startClearEffect(int cell) {
    AnimationClock& clock = Engine::current().clock();
    const auto& shine = mCardWinEffect[cell];
    shine->setScale(mShineScaleValue / 2);
    shine->setRotation(0);
    shine->setAlpha(0);
    shine->setVisible(true);
    track(clock.tween(shine, CLEAR_EFFECT_LENGTH))
        .rotateTo(std::numbers::pi)
        .scaleTo(mShineScaleValue)
        .fadeTo(1)
        .onComplete(lifetime(), [this, cell] {
            track(Engine::current().clock().tween(mCardWinEffect[cell], CLEAR_EFFECT_LENGTH))
                .rotateTo(3 * std::numbers::pi / 2)
                .fadeTo(0)
                .scaleTo(0)
                .onComplete(lifetime(),
                            [this, cell] { mCardState[cell] = ScratchCardElement::CARD_STATE_CLEAR_ANIM_END; });
        });
    track(clock.tween(mCardPrizes[cell], PRIZE_POP_SECONDS))
        .scaleTo(PRIZE_POP_SCALE)
        .onComplete(lifetime(), [this, cell] {
            track(Engine::current().clock().tween(mCardPrizes[cell], PRIZE_POP_SECONDS)).scaleTo(mElementScale);
        });
    track(clock.tween(mCardElements[cell], CELL_FADE_SECONDS)).fadeTo(0);
}

// The target is in the card's own coordinates, like the overlays' positions; onFlightEnd has to
// convert the same point for the effect.
void ScratchCard::flyToCenter() {
    const Point center = mCardsArea.rectangle().center();
    for (const auto& overlay : mPrizedTokensContainers) {
        track(Engine::current().clock().tween(overlay, FLIGHT_TO_CENTER_SECONDS, Easing::IN))
            .moveTo(center.x, center.y)
            .onComplete(lifetime(), [this] { onFlightEnd(); });
    }
}

void ScratchCard::onFlightEnd() {
    const auto token = getPrizedToken();
    const CUIMng& elements = CUIMng::getInstance();
    const auto flight = pooled<EffectNotificationData>();
    flight->layer = CLayerMng::LAYER_OVER_POPUP;
    flight->type = SlotsEffectsList::PS_WINNER;
    flight->particleAssetGroup = ResourceConstants::GROUP_HUD;
    flight->beginPosition = localToGlobal(mCardsArea.rectangle().center());
    // Only the lobby's HUD counts power-ups; elsewhere they fly to the coins like any other prize.
    if (token->getRewardPowerupsAmount() > 0) {
        flight->particleAsset = ResourceConstants::IMAGE_ICON_POWERUP;
        flight->maxParticles = POWERUP_FLIGHT_PARTICLES;
    } else {
        flight->particleAsset = ResourceConstants::IMAGE_ICON_COINS;
    }
    // The picture depends on the token alone, the destination also on whether the power-up counter
    // is on stage. A prize of scratch cards gets the coin picture and goes to the coin counter.
    const bool toPowerups =
        token->getRewardPowerupsAmount() > 0 && elements.isElementOnStage(UIConstants::HUD_POWERUPS_BALANCE);
    flight->endPosition = elements.getObjectGlobalPosition(toPowerups ? UIConstants::HUD_POWERUPS_BALANCE
                                                                      : UIConstants::HUD_COINS_BALANCE);
    send(EFFECT_PARTICLE_SYSTEM, flight);
}

// Before the first card there is nothing to settle, so nothing is sent.
void ScratchCard::sendCardResult(bool consumed) {
    if (!mCardDef)
        return;
    if (consumed)
        send(SERVER_SCRATCHCARD_CONSUME_REQUEST, {{"cardDef", mCardDef}, {"prizedToken", getPrizedToken()}});
    else
        send(SERVER_SCRATCHCARD_SKIP_REQUEST, {{"cardDef", mCardDef}});
}

void ScratchCard::onMove(const Touch& touch) {
    const Point point = touch.locationIn(this);
    const Rect area = mCardsArea.rectangle();
    // A touch exactly on the border counts as outside. Outside the card the cursor returns to its
    // automatic shape, and the software pointer keeps following while update fades it out.
    mShowCoinPointer =
        point.x > area.x && point.x < area.x + area.width && point.y > area.y && point.y < area.y + area.height;
    Cursor& cursor = Engine::current().cursor();
    if (cursor.supportsBitmaps())
        cursor.setShape(mShowCoinPointer ? std::string_view(COIN_CURSOR) : CursorShape::AUTO);
    if (mCoinPointer)
        mCoinPointer->setPosition(point);
}

// Keeps a shared reference so that stopTweens can find the tween, and hands the tween back for
// chaining. Finished tweens stay listed until the next card or dispose; a fully played card
// collects 9 * 5 + 6 = 51.
Tween& ScratchCard::track(Tween& tween) {
    mTweens.push_back(sharedFrom(&tween));
    return tween;
}

void ScratchCard::stopTweens() {
    // Disposal may happen after the engine is gone; then there is no clock to remove from, and
    // dropping the references is enough.
    if (Engine::exists()) {
        for (const auto& tween : mTweens)
            Engine::current().clock().remove(tween);
    }
    mTweens.clear();
}

// Tweens stop first, since their callbacks index the arrays emptied below. Those arrays hold null
// pointers afterwards, so a disposed card must not be updated or dealt again.
void ScratchCard::dispose() {
    stopTweens();
    mCardElements = {};
    mCardPrizes = {};
    mCardWinEffect = {};
    mPrizedTokensContainers.clear();
    mCardTokens = {};
    mCoinPointer = nullptr;
    Sprite::dispose();
}

} // namespace vespry
