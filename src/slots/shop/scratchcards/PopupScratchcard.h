#pragma once

#include "core/popup/CPopup.h"

#include <memory>
#include <string>

namespace vespry {

class CLayoutComposer;
class CPurchaseNotificationData;
class DisplayObjectEffectScale;
class ScratchCard;
class ScratchCardDefinition;
class ScratchCardTutorial;
class TouchEvent;

/// The free scratch card that the lobby hands out, full screen: the top prize, the card, a button that scratches it
/// all at once, and, until the game server says the player has seen it, a panel on how to play. Once the card is
/// revealed, the button offers a paid card in the shop instead. Each opening plays a new card.
class PopupScratchcard final : public CPopup {
public:
    static constexpr int STATE_SCRATCH = 0;
    static constexpr int STATE_WIN = 1;
    /// Of stillness over the card before the Auto button begins to pulse.
    static constexpr int BUTTON_REMINDER_MS = 5000;
    static constexpr char NO_CARD_DEFINITION[] = "Scratchcard Definition mCardDef required but not defined.";

    PopupScratchcard();

    /// Needs the message center, which its card sends through.
    void build();

    int getCardState() const { return mState; }
    ScratchCard& getScratchCard() const { return *mScratchCard; }
    /// Null when the player has seen how to play.
    ScratchCardTutorial* getTutorial() const { return mTutorial.get(); }
    const std::shared_ptr<CButtonExtended>& getAutoButton() const { return mAutoScratchBtn; }
    const std::shared_ptr<CButtonExtended>& getTryAgainButton() const { return mTryAgainBtn; }
    /// Whether the Auto button is pulsing.
    bool isReminding() const;

protected:
    void extendedOpenPreAnimation() override;
    void extendedOpenPostAnimation() override;
    void extendedUpdate(int dt) override;
    void extendedClosePreAnimation() override;
    void extendedClosePostAnimation() override;
    void extendedDestroy() override;

private:
    void onAuto();
    void onTryAgain();
    void onPrices(const CPurchaseNotificationData& data);
    void showWin();
    void startPointerTracking();
    void stopPointerTracking();
    void onStageTouch(const TouchEvent& event);
    void setTryAgainPrice(const std::string& price);

    int mState = STATE_SCRATCH;
    std::string mOpeningCardType;
    std::shared_ptr<const ScratchCardDefinition> mCardDef;
    std::shared_ptr<ScratchCard> mScratchCard;
    std::shared_ptr<ScratchCardTutorial> mTutorial;
    std::shared_ptr<CLayoutComposer> mScratchAreaComposer;
    std::string mPaidCardLocalizedPrice;
    std::shared_ptr<CButtonExtended> mAutoScratchBtn;
    std::shared_ptr<CButtonExtended> mTryAgainBtn;
    int mButtonReminder = 0;
    std::shared_ptr<DisplayObjectEffectScale> mScaleEffect;
    /// Renewed to stop following the pointer.
    Lifetime mPointerTracking;
};

} // namespace vespry
