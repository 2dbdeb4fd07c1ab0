#pragma once

#include "engine/display/Sprite.h"
#include "slots/lobby/LobbyShared.h"

#include <memory>
#include <string>

namespace vespry {

class CNumberField;
class Image;
class TaskSender;
class TextField;

/// One card of the lobby's carousel: a machine's logo with its jackpot, its lock and its hot look; or, without a
/// machine, the promise of more. It is named after the machine's sku, or "coming_soon".
class MachineContainer final : public Sprite {
public:
    MachineContainer(MachinePtr machine, TaskSender& sender) : mMachineDef(std::move(machine)), mSender(sender) {}

    void build(CLayoutComposer& composer);

    const MachinePtr& getDef() const { return mMachineDef; }
    /// Empty for the coming-soon card.
    std::string getMachineDefSku() const;
    Image& logo() const { return *mLogo; }
    /// Null for a card without a jackpot.
    CNumberField* getJackpotTextField() const { return mJackpotTextField.get(); }

    bool getLocked() const { return mLocked; }
    void setLocked(bool locked);
    bool isHot() const { return mHot; }
    /// Answers whether the look changed. Only for a card with a jackpot.
    bool setHotMode(bool hot);

private:
    void buildComingSoon(CLayoutComposer& composer);
    void buildJackpot(CLayoutComposer& composer);
    void buildLock(CLayoutComposer& composer);
    void addLogo(std::shared_ptr<Image> logo, const CLayoutComposer& composer);
    void sendHotEffect();

    MachinePtr mMachineDef;
    TaskSender& mSender;
    std::shared_ptr<Image> mLogo;
    std::shared_ptr<TextField> mJackpotTitle;
    std::shared_ptr<CNumberField> mJackpotTextField;
    std::shared_ptr<Image> mHotIcon;
    std::shared_ptr<TextField> mHotJackpotTitle;
    /// Null for a machine that nothing locks.
    std::shared_ptr<Image> mUnlockImage;
    std::shared_ptr<TextField> mUnlockText;
    bool mLocked = false;
    bool mHot = false;
};

} // namespace vespry
