#pragma once

#include "core/display/CDrawable.h"
#include "slots/minigames/MGStart.h"
#include "slots/minigames/MGUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CPopup;
class MachineDefinition;
class PopupMGEnding;
class PopupMGOpening;

/// The frame of every bonus game. It lives as long as the machine's screen and serves each bonus of the visit.
///
/// `MINIGAME_START` brings the prize (`onStart`), and `MINIGAME_BEGIN` opens the intro (`onBegin`). The game then
/// watches the intro, plays, shows the summary, and ends with exactly one `reportSkipped` or `reportPlayed`.
///
/// A layout with an element "backdrop" gets that picture of the skin behind the canvas for the length of each bonus.
///
/// A machine whose game has no layout (the seasonal machines of the browser) gets a game that builds nothing and
/// settles each bonus as a skipped one, so that the player is paid and the reels come back.
class MGGame : public CDrawable {
public:
    ~MGGame() override;

protected:
    enum class IntroChoice { PENDING, PLAY, SKIP };

    /// The layout's name is `layoutPrefix` and the machine's assets group. `defaults` stands in for what a start
    /// payload lacks.
    MGGame(std::string name, std::string layoutPrefix, MGStart defaults = {});

    /// Takes the machine and makes `mCanvas` and `mHud`. Throws when no machine is being played.
    void extendedInit() override;
    void extendedBegin() override;
    void extendedEnd() override;
    /// Destroys the popups and releases the canvas with all that is on it.
    void extendedUnbuild() override;

    /// `mStart` has been read.
    virtual void onStart() = 0;
    /// The reels have faded out.
    virtual void onBegin() = 0;

    /// One token a step. The first waits for the skin, and the last for the slot machine. Without a layout the steps
    /// do nothing.
    TokenList makeSteps(std::vector<std::function<void()>> steps) const;
    /// Whether the machine's layout for this game exists. Known from `extendedInit` on.
    bool hasLayout() const { return mHasLayout; }
    void buildComposer();
    /// Adds the caption "text_win" and the counter "text_win_value" to `mHud`.
    void buildWinCounter();
    /// Adds the frame "area_win" to `mHud`.
    void buildWinFrame();

    void buildOpeningPopup(MGProgressBuilder buildProgress);
    void showOpeningPopup();
    /// Pending until the intro has closed.
    IntroChoice introChoice() const;

    /// Replaces a summary that is still held. Symbols and multiplier are those of `mStart`.
    void buildEndingPopup(double win, bool goodEnding);
    /// Also sends `UPDATE_HUD` and `UPDATE_UI`.
    void showEndingPopup();
    bool isEndingPopupClosed() const;
    void destroyEndingPopup();

    /// `MINIGAME_END` with the skip amount.
    void reportSkipped();
    /// `MINIGAME_END` with `win` times the multiplier, then `PROFILE_XP_COMPUTE`.
    void reportPlayed(double win);

    // Of the machine's sound group.
    void playSound(std::string_view name);
    void playMusic(std::string_view name);
    /// Rays and a burst in the container, and coins that fly from a point of the stage to the win counter. Without a
    /// `place` in the container, the effects manager chooses one.
    void showWinEffects(const std::shared_ptr<Sprite>& container, Point from, std::optional<Point> place = {});
    /// Counts the win counter up to the total.
    void countWinTo(double total);

    /// "TID_<MACHINE><ending>".
    std::string machineText(std::string_view ending) const { return MGUtils::machineText(mMachineName, ending); }

    std::shared_ptr<const MachineDefinition> mMachine;
    /// The machine's assets group.
    std::string mMachineName;
    /// The resource group of the game's pictures.
    std::string mSkin;
    MGStart mStart;
    /// Starts out transparent and untouchable; the heir fills it and puts it on the canvas.
    std::shared_ptr<Sprite> mHud;
    std::shared_ptr<CNumberField> mTotalWinNF;

private:
    void start(const CNotificationData& data);
    void begin();
    void enqueueCentered(CPopup& popup);
    void sendBackdrop(Task task);
    void fadeBackdropTo(double alpha);

    std::string mLayoutPrefix;
    MGStart mDefaults;
    bool mHasLayout = true;
    std::shared_ptr<Image> mBackdrop;
    std::shared_ptr<PopupMGOpening> mPopupOpening;
    std::shared_ptr<PopupMGEnding> mPopupEnding;
};

} // namespace vespry
