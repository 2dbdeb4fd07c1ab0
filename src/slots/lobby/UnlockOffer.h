#pragma once

#include "base/OrderedMap.h"
#include "slots/lobby/LobbyShared.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CPurchaseNotificationData;
class Image;
class MachineContainer;
class MachineSalesDefinition;
class TaskSender;
class TextField;

/// Sells a locked machine early: its character, and a speech bubble with the free coins and the price. The lobby's
/// highlight shows and hides the two.
class UnlockOffer {
public:
    UnlockOffer(Sprite& canvas, CLayoutComposer& composer, TaskSender& sender);

    const std::shared_ptr<Sprite>& character() const { return mCharacterStand; }
    const std::shared_ptr<Sprite>& bubble() const { return mBubble; }

    /// Dollar prices stand in until the store answers.
    void requestStorePrices();
    void takeStorePrices(const CPurchaseNotificationData& answer);
    /// Turns the offer to that card's machine; false when it is not for sale.
    bool fillFor(const MachineContainer& card);

private:
    void buildBubble(CLayoutComposer& composer);
    void onLockedBuyClick();

    TaskSender& mSender;
    std::vector<std::string> mMachineSaleSkus;
    /// By the sku of the sale.
    OrderedMap<std::string> mMachineEarlyUnlockPrices;
    std::shared_ptr<const MachineSalesDefinition> mSale;

    std::shared_ptr<Image> mCharacter;
    std::shared_ptr<Sprite> mCharacterStand;
    std::shared_ptr<Sprite> mBubble;
    std::shared_ptr<TextField> mLockedText;
    std::shared_ptr<TextField> mLockedTextFreeCoins;
    std::shared_ptr<CButtonExtended> mLockedBuyButton;
};

} // namespace vespry
