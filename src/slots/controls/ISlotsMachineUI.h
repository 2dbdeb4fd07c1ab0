#pragma once

#include "core/display/CDrawable.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class BetSelector;
class FeedbackArea;
class ITutorialVisuals;
class LeverSpinShadow;
class MachineDefinition;
class PayLineLayer;
class PopupPayTable;
class SpinLever;
class WinFeedback;

/// The controls that lie over the reels, as far as coin and real-money machines share them: lever and reels tap, bet
/// and lines, the spin request, pay lines, win feedback and the pay table.
///
/// They are gated in two ways. The spin cycle disables them, which shows; the tutorial locks them, which does not.
class ISlotsMachineUI : public CDrawable {
public:
    static constexpr char DEFAULT_NAME[] = "SlotMachineUI";

    static constexpr char AREA_LINE_LEFT[] = "area_line$left";
    static constexpr char AREA_LINE_RIGHT[] = "area_line$right";
    static constexpr char LEVER_SPIN[] = "lever_spin";
    static constexpr char LEVER_WORD[] = "txt_lever_spin";
    static constexpr char REELS_TOUCH[] = "reels_touch";
    static constexpr char BUTTON_PAYS[] = "btn_pays";
    static constexpr char BUTTON_MAX_BET[] = "btn_max_bet";
    static constexpr char BUTTON_COINS[] = "btn_list$coins";
    static constexpr char BUTTON_LINES[] = "btn_list$lines";
    static constexpr char BUTTON_POWERUP[] = "btn_powerup";

    ~ISlotsMachineUI() override;

    TokenList getTokenList() final;

    /// Announces that auto-spin is to start, or to stop when it runs; the machine state decides nothing here. Neither
    /// layer offers a control for it.
    void onAutoSpinToggle();

protected:
    ISlotsMachineUI(const std::string& machineSku, std::string layoutName, std::string name);

    void extendedInit() override;
    void extendedBegin() override;
    void extendedEnd() override;
    void extendedUnbuild() override;

    // What the two kinds of machine build differently
    virtual void buildButtons() = 0;
    virtual void buildTexts() = 0;
    virtual void buildNumbers() = 0;
    virtual void buildPowerupButton() {}
    /// Adds the step that follows the first request for the jackpots.
    virtual void addJackpotStep(TokenList& /*steps*/) {}
    /// The y down to which a slow pull must bring the lever.
    virtual double leverPullY(const Rect& leverArea) const = 0;

    // How they deal with money
    virtual void setBetDefinitions() = 0;
    virtual std::string defaultBetSku() const = 0;
    /// In the unit of the bets.
    virtual double money() const = 0;
    /// Lowers the bet until the player can pay it; false when even the lowest is too high.
    virtual bool testBet() = 0;
    virtual void showTotalBet() = 0;
    virtual void onSpinRequested() {}
    virtual void onSpinRefused() = 0;
    /// After the result of a spin that was not a free one has been presented.
    virtual void onPaidSpinEnd(bool /*lost*/) {}

    /// The tutorial's gate: the controls stop taking touches and look as they did. The lever is not among them.
    virtual void lockUI();
    virtual void unlockUI();
    /// One element that the tutorial names; a control that changes its own touchability keeps the lock.
    virtual void setElementLocked(DisplayObject& element, bool locked) { element.setTouchable(!locked); }
    /// The spin cycle's gate: the controls, the lever included, show that they are off.
    virtual void disableUI();
    virtual void enableUI();
    /// Shows the bet in the three number fields and removes the drawn lines.
    void updateUI();
    /// The next bet, the previous one, a line more and a line less; all four wrap around.
    void onAddCoins();
    void onRemoveCoins();
    void onAddLines();
    void onRemoveLines();

    /// Adds a button that is gated with the other controls.
    void addControl(const std::string& name, ButtonAction action, const std::string& sound, const std::string& group);
    /// The pay table, maximum bet, bet and lines buttons.
    void addCommonButtons(const std::string& payTableGroup);
    std::shared_ptr<TextField> addCaption(const std::string& name, const Value& textId);
    void addBetFields();
    void openPayTable();

    std::shared_ptr<const MachineDefinition> mMachineDefinitionRef;
    /// Neither a spin nor a mini-game is running.
    bool mIsMachineIdle = true;
    std::shared_ptr<CNumberField> mBetNF;
    std::shared_ptr<LeverSpinShadow> mSpinLeverShadow;
    std::shared_ptr<FeedbackArea> mFreeSpinsFeedbackArea;
    std::shared_ptr<FeedbackArea> mPowerupFeedbackArea;

private:
    void prepare();
    void setInitialBet();
    void buildLever();
    void buildFeedbackAreas();
    void buildReelsOverlay();
    void buildLineButtons();
    void addPayTableSteps(TokenList& steps);
    void prepareTutorial();
    void sendFeedbackAreas(Task task);

    void onMaxBet();
    void onSetLines(int lines);
    void endWinPresentation();

    void onReelsTouch(TouchEvent& event);
    void onSpin(bool isMaxBet = false);
    void sendLastRequest(Task task);
    void onSpinStart();
    void onSpinEnd(const CNotificationData& result);

    void takeTouches(bool taken);
    void switchControls(bool enabled);
    void lockElements(const CNotificationData& data, bool locked);
    void bringElementOnTop(const CNotificationData& data);
    void scaleElement(const CNotificationData& data);

    std::string mLayoutName;
    std::unique_ptr<BetSelector> mBets;
    std::unique_ptr<WinFeedback> mWinFeedback;

    std::shared_ptr<SpinLever> mLever;
    std::shared_ptr<Sprite> mReelsTouch;
    bool mReelsTouchIsEnabled = true;
    /// The line buttons among them.
    std::vector<std::shared_ptr<CButtonExtended>> mButtons;
    std::shared_ptr<CNumberField> mCoinsNF;
    std::shared_ptr<CNumberField> mLinesNF;
    std::shared_ptr<PayLineLayer> mLinesQuad;
    std::shared_ptr<PopupPayTable> mPopupPayTable;
    std::shared_ptr<ITutorialVisuals> mTutorialVisuals;
};

} // namespace vespry
