#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/rules/YearlyDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// One slot machine of the lobby: its name and art, what it plays and what unlocks it. Its level is the player
/// level that opens it; whether it is locked for the player is answered by `ProfilePlayer`.
class MachineDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::MACHINE_DEF_MNG;
    static constexpr char RULES_FILE[] = "machineDefinitions";

    static constexpr char UNLOCK_CONDITION_LEVEL[] = "level";
    static constexpr char UNLOCK_CONDITION_NEIGHBOURS[] = "neighbours";
    static constexpr char UNLOCK_CONDITION_EVENT[] = "event";
    static constexpr char TARGET_PLATFORM_WEB[] = "W";
    static constexpr char TARGET_PLATFORM_MOBILE[] = "M";
    static constexpr char TARGET_PLATFORM_BOTH[] = "B";
    static constexpr char SERVICE_SLOTS[] = "slots";
    static constexpr char SERVICE_BETABLE[] = "betable";
    static constexpr char SINGLE_PLAYER[] = "SP";

    int getOrder() const { return mOrder; }
    /// The name of a text id.
    const std::string& getName() const { return mName; }
    const std::string& getLogo() const { return mLogo; }
    const std::string& getAssetsGroup() const { return mAssets; }
    const std::string& getMechanicSku() const { return mMechanicSku; }
    std::uint32_t getBackgroundColor() const { return mBackgroundColor; }
    std::uint32_t getFontColor() const { return mFontColor; }
    const std::string& getMinigameType() const { return mMinigame; }
    const std::string& getMinigameProgressItem() const { return mMinigameProgressItem; }
    const std::string& getMinigameWeapon() const { return mMinigameWeapon; }
    const std::vector<std::string>& getUnlockConditions() const { return mUnlockConditions; }
    int getNeighbours() const { return mNeighbours; }
    int getAvailableLines() const { return mAvailableLines; }
    const std::optional<YearlyDate>& getUnlockDate() const { return mUnlockDate; }
    const std::optional<YearlyDate>& getLockDate() const { return mLockDate; }
    const std::string& getUnlockEventNameTid() const { return mUnlockEventName; }
    int getUnlockCountdownDaysThreshold() const { return mCountdownDaysThreshold; }
    const std::string& getTargetPlatform() const { return mTargetPlatform; }
    const std::string& getService() const { return mService; }

    bool isBetable() const { return mService == SERVICE_BETABLE; }
    std::string getSoundGroup() const;
    std::string getButtonGroup() const;
    std::string getBackgroundGroup() const;
    std::string getMinigameGroup() const;
    /// The screen area of the ambient particles; 0 or less means none.
    int getPSBackgroundPos() const;
    int getPSForegroundPos() const;

    bool hasUnlockCondition(std::string_view condition) const;
    /// Whether the date, in milliseconds since 1970, lies in the yearly window. A machine without one is always open.
    bool isMachineUnlockedByDate(double date) const;
    /// Milliseconds from the date to the next start of the window.
    double getUnlockDateCountdown(double date) const;

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    static constexpr int NO_PARTICLES = -1;

    void dropNeighboursCondition();

    int mOrder = 0;
    std::string mName;
    std::string mLogo;
    std::string mAssets;
    std::string mMechanicSku;
    std::uint32_t mBackgroundColor = 0;
    std::uint32_t mFontColor = 0;
    std::string mMinigame;
    std::string mMinigameProgressItem;
    std::string mMinigameWeapon;
    int mPSBackgroundPos = NO_PARTICLES;
    int mPSForegroundPos = NO_PARTICLES;
    std::vector<std::string> mUnlockConditions;
    int mNeighbours = 0;
    int mAvailableLines = 0;
    std::optional<YearlyDate> mUnlockDate;
    std::optional<YearlyDate> mLockDate;
    std::string mUnlockEventName;
    int mCountdownDaysThreshold = 0;
    std::string mTargetPlatform = TARGET_PLATFORM_BOTH;
    std::string mService = SERVICE_SLOTS;
};

} // namespace vespry
