/*
 * Builds one card and switches it between locked and open, and between plain and hot. build() has
 * to run first, since the setters use the logo and texts that it adds. What it adds depends on the
 * machine: without one, a logo and two texts; for a real-money machine, the logo alone; otherwise
 * a jackpot as well, and a lock if the machine has an unlock condition. The hot look also starts
 * and stops a particle effect through the sender.
 */
#include "slots/lobby/MachineContainer.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/TaskSender.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/FrameClip.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace vespry {

using namespace ResourceConstants;
using namespace TextIDs;

namespace {

constexpr Color LOCKED_TINT = 0x5B72AA;
constexpr Color HOT_JACKPOT_COLOR = 0xFFBFB4;
constexpr double UNKNOWN_JACKPOT = -1;
// Used as an effect's time when its end comes from a stop message, not from a clock.
constexpr double UNTIL_STOPPED = -1;
constexpr double MS_PER_DAY = 86'400'000;

std::vector<TexturePtr> logoFrames(const MachineDefinition& machine) {
    CResourceMng& resources = CResourceMng::getInstance();
    const char* group = machine.isBetable() ? GROUP_LOBBY_LOADING_BETABLE : GROUP_LOBBY_LOADING;
    std::vector<TexturePtr> frames;
    // In the browser the lobby group is tried first, and the loading group only if the first has
    // no frames for this logo.
    if (Config::BROWSER && !machine.isBetable())
        frames = resources.getTextureList(machine.getLogo(), GROUP_LOBBY);
    if (frames.empty())
        frames = resources.getTextureList(machine.getLogo(), group);
    // The server can add a machine whose card this version does not have.
    if (frames.empty())
        frames = {resources.getTexture("card_house", GROUP_LOBBY)};
    return frames;
}

/// Null for a machine that nothing locks.
const char* lockIcon(const MachineDefinition& machine) {
    // The order settles a machine with several conditions: neighbours win over level, and level
    // over event. unlockText() tests in the same order, so icon and text agree.
    if (machine.hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_NEIGHBOURS))
        return "lobby_unlock_icon_neighbours";
    if (machine.hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_LEVEL))
        return "lobby_unlock_icon_level";
    if (machine.hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_EVENT))
        return "lobby_unlock_icon_time";
    return nullptr;
}

std::string unlockText(const MachineDefinition& machine) {
    const CTextMng& texts = CTextMng::getInstance();
    if (machine.hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_NEIGHBOURS))
        return texts.getText(TID_VESPRY_LOBBY_UNLOCK_MACHINE_VIRAL, machine.getNeighbours());
    if (machine.hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_LEVEL))
        return texts.getText(TID_VESPRY_LOBBY_UNLOCK_MACHINE_LEVEL, machine.getLevel());

    // Whole days left, without the fraction: 216,000,000 ms is 2.5 days and gives 2. Only the
    // event condition gets this far, as buildLock() asks for no text unless lockIcon() has found a
    // condition.
    const int days =
        toInt(machine.getUnlockDateCountdown(PersistenceFacade::getInstance().getServerDate()) / MS_PER_DAY);
    // With a threshold of 5, a countdown of 6 days names the event, while one of 5.5 days counts
    // as 5 and reads as 6 days.
    if (days > machine.getUnlockCountdownDaysThreshold()) {
        return texts.getText(TID_VESPRY_LOBBY_UNLOCK_MACHINE_AFTER_SEASONAL,
                             SlotsStringUtils::getText(machine.getUnlockEventNameTid()));
    }
    // The day that has begun counts, so the last one reads 1.
    return texts.getText(TID_VESPRY_LOBBY_UNLOCK_MACHINE_SEASONAL, days + 1);
}

} // namespace

void MachineContainer::build(CLayoutComposer& composer) {
    if (!mMachineDef) {
        buildComingSoon(composer);
        return;
    }
    setName(mMachineDef->getSku());
    addLogo(create<FrameClip>(logoFrames(*mMachineDef), SlotsEffectsConstants::ANIMATION_FPS), composer);
    // Real-money cards get neither, so their jackpot and lock members stay null.
    if (!mMachineDef->isBetable()) {
        buildJackpot(composer);
        buildLock(composer);
    }
}

void MachineContainer::buildComingSoon(CLayoutComposer& composer) {
    const CTextMng& texts = CTextMng::getInstance();
    setName("coming_soon");
    addLogo(create<Image>(CResourceMng::getInstance().getTexture("coming_soon", GROUP_LOBBY_LOADING)), composer);
    addChild(composer.getTextField("txt_coming_soon", texts.getText(TID_GEN_COMING_SOON)));
    addChild(composer.getTextField("txt_new_machines", texts.getText(TID_GEN_NEW_MACHINES)));
}

void MachineContainer::buildJackpot(CLayoutComposer& composer) {
    const std::string title = CTextMng::getInstance().getText(TID_GEN_JACKPOT_TITLE);
    addChild(composer.getImage("lobby_jackpot_plate"));
    mHotIcon = addChild(composer.getImage("icon_jackpot", "lobby_hot_jackpot"));
    mJackpotTitle = addChild(composer.getTextField("text_jackpot", title));
    mHotJackpotTitle = addChild(composer.getTextField("text_jackpot_hot", title));
    mJackpotTextField =
        addChild(composer.getNumberField("text_jackpot_value", UNKNOWN_JACKPOT, SlotsEffectsConstants::NF_SET_LENGTH));
    // A card starts plain, to match mHot, so a first setHotMode(false) has nothing to do.
    mHotIcon->setVisible(false);
    mHotJackpotTitle->setVisible(false);
}

void MachineContainer::buildLock(CLayoutComposer& composer) {
    // The image and the text are made together or not at all, so setLocked() tests just the image.
    if (const char* icon = lockIcon(*mMachineDef)) {
        mUnlockImage = addChild(composer.getImage("icon_machine_lock", icon));
        mUnlockText = addChild(composer.getTextField("text_level", unlockText(*mMachineDef)));
    }
}

void MachineContainer::addLogo(std::shared_ptr<Image> logo, const CLayoutComposer& composer) {
    // Added ahead of the other parts, so the plate, lock and texts are drawn over it.
    mLogo = addChild(std::move(logo));
    mLogo->setName("logo");
    composer.applyTransformationsByName(*mLogo, "area_body");
}

std::string MachineContainer::getMachineDefSku() const {
    return mMachineDef ? mMachineDef->getSku() : "";
}

void MachineContainer::setLocked(bool locked) {
    mLocked = locked;
    mLogo->setColor(locked ? LOCKED_TINT : WHITE);
    // The carousel fades a locked machine's logo as the ring turns, and a jump to the card leaves it as it was: a
    // machine that opens shows whole, wherever its card stood when its lock came off.
    if (!locked)
        mLogo->setAlpha(1);
    if (!mUnlockImage)
        return;
    mUnlockImage->setVisible(locked);
    mUnlockText->setVisible(locked);
    // Written again on each locking, since the days left depend on the server's date.
    if (locked)
        mUnlockText->setText(unlockText(*mMachineDef));
}

bool MachineContainer::setHotMode(bool hot) {
    // mHot takes the new value here and the old one is compared. Asking for the present state
    // changes nothing and sends no second effect.
    if (std::exchange(mHot, hot) == hot)
        return false;
    mJackpotTextField->setColor(hot ? HOT_JACKPOT_COLOR : WHITE);
    mHotIcon->setVisible(hot);
    mHotJackpotTitle->setVisible(hot);
    mJackpotTitle->setVisible(!hot);
    sendHotEffect();
    return true;
}

void MachineContainer::sendHotEffect() {
    const auto effect = pooled<EffectNotificationData>();
    effect->type = SlotsEffectsList::PS_HOT_MACHINE;
    // The sku goes into both the start and the stop message, so that a stop can be matched to this
    // card's effect.
    effect->set("name", mMachineDef->getSku());
    if (!mHot) {
        mSender.send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM_STOP, effect);
        return;
    }
    effect->container = sharedFrom<Sprite>(this);
    // The particles live inside the card, so its place on the ring must not scale them twice.
    effect->set("width", localBounds().width);
    effect->set("height", localBounds().height);
    // Relative to the card, which is the effect's container, so there is no conversion to a global
    // point.
    effect->beginPosition = mLogo->bounds().center();
    effect->time = UNTIL_STOPPED;
    mSender.send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM, effect);
}

} // namespace vespry
