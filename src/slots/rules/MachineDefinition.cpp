/*
 * Fills a machine from its rules element and answers the questions that need more than a stored
 * field. The unlock queries work on the conditions and dates that doFromXml left behind, so it has
 * to run first. The group names are built on request from the assets name.
 */
#include "slots/rules/MachineDefinition.h"

#include "core/config/Config.h"
#include "slots/flow/ResourceConstants.h"

#include <algorithm>

namespace vespry {

std::string MachineDefinition::getSoundGroup() const {
    return mAssets + ResourceConstants::SUFFIX_MUSIC;
}

std::string MachineDefinition::getButtonGroup() const {
    return mAssets + ResourceConstants::SUFFIX_BUTTONS;
}

std::string MachineDefinition::getBackgroundGroup() const {
    return mAssets + ResourceConstants::SUFFIX_BACKGROUND;
}

std::string MachineDefinition::getMinigameGroup() const {
    return mAssets + ResourceConstants::SUFFIX_MINIGAME;
}

// Reports 0, which means no particles, while the memory flag is set; the configured position stays
// stored.
int MachineDefinition::getPSBackgroundPos() const {
    return Config::SHIT_DEVICE_MEMORY_USAGE ? 0 : mPSBackgroundPos;
}

int MachineDefinition::getPSForegroundPos() const {
    return Config::SHIT_DEVICE_MEMORY_USAGE ? 0 : mPSForegroundPos;
}

bool MachineDefinition::hasUnlockCondition(std::string_view condition) const {
    return std::ranges::find(mUnlockConditions, condition) != mUnlockConditions.end();
}

bool MachineDefinition::isMachineUnlockedByDate(double date) const {
    // It takes both ends to form a window, so a machine with just one date counts as open.
    if (!mUnlockDate || !mLockDate)
        return true;
    const double opens = mUnlockDate->inYearOf(date);
    const double closes = mLockDate->inYearOf(date);
    // A window from 1 December to 10 January starts later in the calendar year than it ends. 20
    // December then passes the first comparison and 5 January the second, while 1 June fails both.
    // Both ends are inclusive.
    const bool acrossNewYear = opens > closes;
    return acrossNewYear ? date >= opens || date <= closes : date >= opens && date <= closes;
}

double MachineDefinition::getUnlockDateCountdown(double date) const {
    if (!mUnlockDate)
        return 0;
    const double thisYear = mUnlockDate->inYearOf(date);
    // Once this year's start has passed, the count runs to next year's, even while the window is
    // open; exactly at the start it is 0.
    return (thisYear >= date ? thisYear : mUnlockDate->inYearOf(date, 1)) - date;
}

void MachineDefinition::dropNeighboursCondition() {
    std::erase(mUnlockConditions, UNLOCK_CONDITION_NEIGHBOURS);
    mNeighbours = 0;
    // Neighbours alone with level 12 becomes level alone with level 0, whereas level and
    // neighbours with level 12 keeps its level 12.
    if (mUnlockConditions.empty()) {
        mUnlockConditions = {UNLOCK_CONDITION_LEVEL};
        setLevel(0);
    }
}

void MachineDefinition::doFromXml(const DefinitionElement& element) {
    // Reset first, so that an element that omits these does not keep values from an earlier read.
    mPSBackgroundPos = NO_PARTICLES;
    mPSForegroundPos = NO_PARTICLES;
    mService = SERVICE_SLOTS;
    element.read("order", mOrder);
    element.read("name", mName);
    element.read("logo", mLogo);
    element.read("assets", mAssets);
    element.read("mechanicSku", mMechanicSku);
    element.read("backgroundColor", mBackgroundColor);
    element.read("fontColor", mFontColor);
    element.read("minigame", mMinigame);
    element.read("minigameProgressItem", mMinigameProgressItem);
    element.read("minigameWeapon", mMinigameWeapon);
    element.read("PSBackgroundPos", mPSBackgroundPos);
    element.read("PSForegroundPos", mPSForegroundPos);
    element.read("unlockCondition", mUnlockConditions);
    element.read("neighbours", mNeighbours);
    element.read("availableLines", mAvailableLines);
    element.read("eventName", mUnlockEventName);
    element.read("countdownDaysThreshold", mCountdownDaysThreshold);
    element.read("BMW", mTargetPlatform);
    element.read("service", mService);
    readTextId(element, "name", KEY_NAME);

    int unlockLevel = getLevel();
    element.read("unlockLevel", unlockLevel);
    setLevel(unlockLevel);
    if (const auto date = element.node().findAttribute("unlockDate"))
        mUnlockDate = YearlyDate::parse(*date);
    if (const auto date = element.node().findAttribute("lockDate"))
        mLockDate = YearlyDate::parse(*date);

    // Has to follow the reads above, which would otherwise overwrite the conditions and the level
    // set here.
    if (!Config::FLAG_USE_FRIENDS && hasUnlockCondition(UNLOCK_CONDITION_NEIGHBOURS))
        dropNeighboursCondition();
}

} // namespace vespry
