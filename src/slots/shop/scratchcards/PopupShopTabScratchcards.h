#pragma once

#include "core/notification/SubNotifyReceiver.h"
#include "engine/display/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CButtonExtended;
class CLayoutComposer;
class CPurchaseNotificationData;
class CTabbedPopup;
class ProfilePlayer;
class ScratchCard;
class ScratchCardDefinition;
class ScratchCardDefinitionMng;
class ScratchCardSaleDefinition;
class ScratchCardSaleDefinitionMng;
class TextField;

/// The shop's page of scratch cards: four packs to buy, the count of paid cards left, and the paid card itself with
/// one button that steps through Activate, Auto and Next. The shop forwards its tasks and, while this page is shown
/// in front, its frames.
class PopupShopTabScratchcards final : public Sprite, public SubNotifyReceiver {
public:
    static constexpr int BUILD_STEP_INIT = 0;
    static constexpr int BUILD_STEP_CREATE_SCRATCH_PACKS = 1;
    static constexpr int BUILD_STEP_CREATE_SCRATCH_CARD = 2;
    static constexpr int BUILD_STEP_COUNT = 3;
    /// While the main button stays disabled after a card has been revealed.
    static constexpr int BUTTON_NEXT_DELAY_MS = 4000;

    PopupShopTabScratchcards();

    /// Before building: the shop, whose active tab decides whether a purchase concerns this page.
    void setPopupRef(CTabbedPopup* shop) { mShopPopupRef = shop; }
    /// Steps 0, 1 and 2, in order.
    void build(int step);
    void setSendFunction(SendFunction send) override;
    void requestPrices();
    /// `dt` is in milliseconds; only while the page is shown in front.
    void update(int dt);
    void dispose() override;
    std::string getName() const override;

    ScratchCard& getScratchCard() const { return *mScratchcard; }
    const std::shared_ptr<CButtonExtended>& getMainButton() const { return mActivateButton; }
    const std::vector<std::shared_ptr<CButtonExtended>>& getPackButtons() const { return mPacksButtons; }

private:
    enum class Action { ACTIVATE, AUTO, NEXT };

    void buildInit();
    void buildPacks();
    void buildCard();
    std::shared_ptr<Sprite> makePack(const ScratchCardSaleDefinition& sale, int index);
    void onBuyClick(int index);
    void onPurchase(const CPurchaseNotificationData& data);
    void onPrices(const CPurchaseNotificationData& data);
    void onMainButton();
    void setAction(Action action, int label);
    void onActivate();
    void onAutoScratchCard();
    void onNextCard();
    void generateCard();
    void updateAmount(int dt);
    ProfilePlayer& profile() const;

    const ScratchCardDefinitionMng* mScratchcardDefMng = nullptr;
    const ScratchCardSaleDefinitionMng* mScratchcardPackDefMng = nullptr;
    std::shared_ptr<const ScratchCardDefinition> mScratchcardDef;
    std::vector<std::shared_ptr<const ScratchCardSaleDefinition>> mPackDefs;
    std::unique_ptr<CLayoutComposer> mComposer;
    std::unique_ptr<CLayoutComposer> mComposerAux;
    std::unique_ptr<CLayoutComposer> mComposerButtons;
    std::unique_ptr<CLayoutComposer> mMainScratchcardComposer;
    std::shared_ptr<CLayoutComposer> mScratchAreaComposer;
    std::vector<std::shared_ptr<CButtonExtended>> mPacksButtons;
    std::map<std::string, std::shared_ptr<TextField>> mPriceLabels;
    std::shared_ptr<CButtonExtended> mBoughtPackButton;
    std::shared_ptr<TextField> mAmountTextField;
    /// The count that the page shows; a profile that holds another one is shown again.
    int mAmountShown = -1;
    bool mAmountDirty = false;
    bool mCurrentCardCleared = false;
    int mNextButtonActivateDelay = 0;
    std::shared_ptr<ScratchCard> mScratchcard;
    std::shared_ptr<CButtonExtended> mActivateButton;
    Action mAction = Action::ACTIVATE;
    std::shared_ptr<TextField> mNoScratchcardsAvailableTextField;
    CTabbedPopup* mShopPopupRef = nullptr;
};

} // namespace vespry
