#pragma once

#include "core/display/layout/CLayoutArea.h"
#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CLayoutComposer;
class Image;
class ScratchCardDefinition;
class ScratchCardElement;
class ScratchCardTokenDefinition;
struct Touch;
class Tween;

/// The playable three-by-three scratch card. It hides one prize three times, once in each row, among other prizes
/// that never come up three times, watches its cells until every one is scratched, asks the game server to consume
/// the card, and then shows the prize and sends it flying to the HUD's counter. Which prize wins is its host's choice,
/// from the card kind's reward sequence; the server pays by its own count of the same sequence.
class ScratchCard : public Sprite, public SubNotifyReceiver {
public:
    static constexpr int CARD_ROWS = 3;
    static constexpr int CARD_COLUMNS = 3;
    static constexpr int CARD_ELEMENT_COUNT = CARD_ROWS * CARD_COLUMNS;
    static constexpr int PRIZE_REQUIRED_TOKENS = CARD_ROWS;
    static constexpr double WIN_SHINE_SCALE = 0.3;
    /// Seconds, for each half of a cell's reveal.
    static constexpr double CLEAR_EFFECT_LENGTH = 1;
    // Per millisecond.
    static constexpr double WIN_EFFECT_SCALE_SPEED = 1.0 / 1000;
    static constexpr double WIN_EFFECT_ALPHA_SPEED = 1.0 / 1000;
    static constexpr double WIN_EFFECT_ROTATION_SPEED = 1.0 / 2000;
    static constexpr double POINTER_ALPHA_SPEED = 1.0 / 250;
    static constexpr int PRIZED_TO_CENTER_MS = 850;
    static constexpr double FLIGHT_TO_CENTER_SECONDS = 0.4;
    static constexpr int POWERUP_FLIGHT_PARTICLES = 5;
    static constexpr char COIN_CURSOR[] = "coinCursor";
    /// Of the dark square under each prize.
    static constexpr std::uint32_t BACKING_COLOR = 0x2A0D45;
    static constexpr char NOT_ENOUGH_TOKENS[] =
        "Not enough scratch card tokens to fill this card. Content is probably wrong.";

    ScratchCard();

    std::string getName() const override { return "ScratchCard"; }

    /// `main` is the host's layout, with "area_scratchcard", and is read only now; the card keeps the cell layout.
    void build(CLayoutComposer& main, std::shared_ptr<CLayoutComposer> scratchArea);
    /// A new card of that kind around that winner. Throws, and leaves the card as it was, when the kind's tokens
    /// cannot fill it or no token has that sku.
    void generateNewCard(std::shared_ptr<const ScratchCardDefinition> card, const std::string& winningTokenSku);
    /// Whether the cells take touches; a new card leaves that as it is.
    void enable();
    void disable();
    /// `dt` is in milliseconds.
    void update(int dt);
    /// Counts every cell as scratched; the next update reveals them.
    void clearAll();

    /// From the update in which the consume request went out until the next card.
    bool getAllCleared() const { return mAllCleared; }
    bool getAllClearedAnimEnd() const { return mAllClearedAnimEnd; }
    std::shared_ptr<const ScratchCardTokenDefinition> getPrizedToken() const;
    /// The consume request, or with false the skip request.
    void sendCardResult(bool consumed);

    /// For pointer tracking: whether the touch lies inside the card.
    void onMove(const Touch& touch);
    bool getShowCoinPointer() const { return mShowCoinPointer; }

    const std::array<std::shared_ptr<const ScratchCardTokenDefinition>, CARD_ELEMENT_COUNT>& getTokens() const {
        return mCardTokens;
    }
    const std::array<std::shared_ptr<ScratchCardElement>, CARD_ELEMENT_COUNT>& getCells() const {
        return mCardElements;
    }
    const std::array<int, CARD_ROWS>& getPrizedIndexes() const { return mPrizedTokensIndexes; }
    /// The amount that a cell shows, as text.
    std::string getPrizeText(int cell) const;

    void dispose() override;

private:
    using Tokens = std::array<std::shared_ptr<const ScratchCardTokenDefinition>, CARD_ELEMENT_COUNT>;

    static std::string prizeTextOf(const std::shared_ptr<const ScratchCardTokenDefinition>& token);
    void showPrizes();
    /// Shows the prizes again if the player's level has changed them, until the card is paid.
    void followLevel();
    std::shared_ptr<Sprite> makePrizeContainer(const CLayoutArea& cell);
    void showToken(Sprite& prize, const ScratchCardTokenDefinition& token) const;
    Tokens drawTokens(const ScratchCardDefinition& card,
                      const std::shared_ptr<const ScratchCardTokenDefinition>& winner,
                      std::array<int, CARD_ROWS>& winningCells) const;
    void startClearEffect(int cell);
    void runWinPresentation(int dt);
    void flyToCenter();
    void onFlightEnd();
    Tween& track(Tween& tween);
    void stopTweens();

    std::shared_ptr<const ScratchCardDefinition> mCardDef;
    Tokens mCardTokens;
    std::array<std::shared_ptr<ScratchCardElement>, CARD_ELEMENT_COUNT> mCardElements;
    std::array<std::shared_ptr<Image>, CARD_ELEMENT_COUNT> mCardWinEffect;
    std::array<std::shared_ptr<Sprite>, CARD_ELEMENT_COUNT> mCardPrizes;
    std::array<int, CARD_ELEMENT_COUNT> mCardState{};
    std::array<int, CARD_ROWS> mPrizedTokensIndexes{};
    /// For each row a shine and then a prize, laid over the winning cell.
    std::vector<DisplayObjectPtr> mPrizedTokensContainers;
    int mPrizedToCenterTimer = 0;
    double mShineScaleValue = 0;
    double mElementScale = 1;
    /// The token inflation that the prizes on show were counted by.
    double mShownInflation = 0;
    bool mAllCleared = false;
    bool mAllClearedAnimEnd = false;
    std::vector<std::shared_ptr<Tween>> mTweens;
    CLayoutArea mCardsArea;
    std::shared_ptr<CLayoutComposer> mScratchAreaComposerRef;
    bool mShowCoinPointer = false;
    /// Only in a browser, where the device's pointer cannot take the coin's look.
    std::shared_ptr<Image> mCoinPointer;
};

} // namespace vespry
