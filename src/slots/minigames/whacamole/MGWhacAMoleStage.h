#pragma once

#include "core/display/CDrawable.h"
#include "core/display/layout/CLayoutArea.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Image;
class MGWhacAMole;
class MGWhacAMoleItem;
class MGWhacAMoleNotificationData;
class MGWhacAMoleWeapon;
class MachineDefinition;
class Random;

/// Plays the stages of the whac-a-mole game one at a time: shows the covers of the holes that take part, counts
/// down, pops their targets one after another in a random order, strikes every hit with the weapon, and ends the
/// stage as soon as one target has gone back unhit or when all of them were hit.
///
/// It owns the nine holes and the weapon; the game tells it which stage to play and when to start.
class MGWhacAMoleStage final : public CDrawable {
public:
    static constexpr int STATE_CREATE = -1;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_STARTING = 1;
    static constexpr int STATE_RUNNING = 2;
    static constexpr int STATE_ENDING = 3;

    static constexpr int STAGE_1 = 0;
    static constexpr int STAGE_2 = 1;
    static constexpr int STAGE_3 = 2;
    static constexpr int STAGE_4 = 3;
    static constexpr int STAGE_COUNT = 4;

    static constexpr int RESULT_UNKNOWN = -1;
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_FAILURE = 1;

    static constexpr int ITEMS_COUNT = 9;
    static constexpr int BUILD_STEP_WAIT_FOR_MG_BUILT = 0;

    /// The holes that take part, first ones by index; each has one target to hit.
    static constexpr std::array<int, STAGE_COUNT> DEF_ITEMS_PER_STAGE = {3, 5, 7, 9};
    /// Whole seconds that a target stays hittable.
    static constexpr std::array<int, STAGE_COUNT> DEF_ITEM_DELAY = {4, 3, 2, 1};
    /// The last stage takes what the others leave.
    static constexpr std::array<double, STAGE_COUNT> DEF_PRIZE_PERCENTAGE_PER_STAGE = {0.043, 0.143, 0.3, 0.514};

    static constexpr std::array<const char*, 2> AREA_COVER_PREFIXES = {"area_a_", "area_b_"};
    static constexpr std::array<const char*, 2> AREA_COVER_SUFFIXES = {"", "_flip"};
    static constexpr std::array<const char*, 2> RESOURCE_COVER_PREFIXES = {"cover_a_", "cover_b_"};
    static constexpr int RESOURCE_COVER_MAX_VARIANTS = 2;
    static constexpr char AREA_TARGET_PREFIX[] = "target_";
    static constexpr std::array<const char*, 3> AREA_TARGET_SUFFIXES = {"", "_left", "_right"};
    static constexpr char AREA_TARGET_HIT_BOX_PREFIX[] = "area_touch_";
    static constexpr char RESOURCE_TARGET_PREFIX[] = "target_";
    static constexpr int RESOURCE_TARGET_MAX_VARIANTS = 4;
    static constexpr char RESOURCE_TARGET_HIT[] = "target_done";

    static constexpr int COUNTDOWN_MS = 4000;
    static constexpr int TICK_MS = 1000;

    explicit MGWhacAMoleStage(MGWhacAMole& game);
    ~MGWhacAMoleStage() override;

    int getState() const { return mState; }
    void setState(int state);
    /// Accepted only while idle or ending.
    bool setStage(int stage);
    int getStage() const { return mStage; }
    int getResult() const { return mResult; }
    /// Of that stage; of the whole game for a negative one.
    static int getNumItems(int stage = -1);
    /// The game's composer, shared with the holes.
    void setComposer(CLayoutComposer* composer);

    /// In index order.
    const std::vector<std::shared_ptr<MGWhacAMoleItem>>& items() const { return mItems; }
    const MGWhacAMoleWeapon* weapon() const { return mWeapon.get(); }

    TokenList getTokenList() override;

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    /// What the build puts on the canvas, under its area's name.
    using Collected = std::map<std::string, DisplayObjectPtr>;

    void build();
    void createCoverDO(MGWhacAMoleItem& item, std::vector<CLayoutArea>& areas, Collected& objects);
    void createTargetDO(MGWhacAMoleItem& item, std::vector<CLayoutArea>& areas, Collected& objects);
    /// One of the candidates that the group has, each tried at most once. Throws when none is there.
    std::string drawValidAsset(std::vector<std::string> candidates, Random& random) const;
    void createWeapon();

    void enterStarting();
    void updateCountdown(int dt);
    void checkEnd();
    void onItemStateChange(const MGWhacAMoleNotificationData& change);
    bool isInPopOrder(const MGWhacAMoleItem& item) const;

    MGWhacAMole* mGame;
    CLayoutComposer* mSharedComposer = nullptr;
    std::shared_ptr<const MachineDefinition> mMachine;
    int mState = STATE_CREATE;
    int mStage = STAGE_1;
    int mResult = RESULT_UNKNOWN;
    double mCountdown = 0;
    double mTickTimer = 0;
    std::vector<std::shared_ptr<MGWhacAMoleItem>> mItems;
    std::vector<MGWhacAMoleItem*> mPopOrder;
    std::unique_ptr<MGWhacAMoleWeapon> mWeapon;
};

} // namespace vespry
