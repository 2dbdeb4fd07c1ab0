#pragma once

#include "core/popup/CPopup.h"
#include "slots/rules/LineDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class MachineDefinition;
class MechanicDefinition;
class PayTableLinesPage;
class PayTableSymbolsPage;
class PrizeDefinitionMng;
class TutorialGlow;

/// Explains a machine on three pages: symbols, pay lines and bonus game; or, for real money, rules, symbols and pay
/// lines. It reopens on the page last shown, and the tutorial can light up an element and lock its buttons. While it
/// stands open, its Next (while there is a next page) and its Close are registered for the tutorial to ring.
///
/// Its owner gives it the message center and then calls `build` once with each step, in order.
class PopupPayTable final : public CPopup {
public:
    enum BuildStep {
        BUILD_STEP_INIT,
        BUILD_STEP_CREATE_SYMBOLS_PAGE,
        BUILD_STEP_CHANGE_SYMBOLS_POSITION,
        BUILD_STEP_CREATE_LINES_PAGE,
        BUILD_STEP_CREATE_MG_PAGE,
        BUILD_STEP_ADD_BUTTONS,
        BUILD_STEP_ADD_MISC,
        BUILD_STEP_FINISH,
    };

    static constexpr double CHANGE_PAGE_SPEED = 0.125;
    /// The names under which the tutorial finds the two buttons, whichever close button the popup has.
    static constexpr char TUTORIAL_NEXT[] = "btn_next";
    static constexpr char TUTORIAL_CLOSE[] = "btn_close";

    /// `skin` is the group of the symbols' pictures. Without `closeAtTop`, the close button stands in the footer.
    PopupPayTable(std::string skin, bool closeAtTop, std::shared_ptr<const MechanicDefinition> mechanic,
                  std::shared_ptr<const MachineDefinition> machine, const LineDefinitionMng& lines,
                  const PrizeDefinitionMng& prizes);

    void build(BuildStep step);

protected:
    void extendedOpenPreAnimation() override;
    void extendedOpenPostAnimation() override;
    void extendedClosePreAnimation() override;
    void extendedClosePostAnimation() override;
    void extendedDestroy() override;

private:
    struct Page {
        std::shared_ptr<Sprite> content;
        int titleId;
    };

    void addButtons();
    int addOwnButton(const std::shared_ptr<CButtonExtended>& button, const char* name, int labelId,
                     ButtonAction action);
    void orderPages();

    void turnPage(int direction);
    void showSelectedPage();
    void enablePagingButtons();
    /// Only once it has come to rest, so that a ring drawn around a button stays on it.
    void offerButtonsToTutorial();
    /// Whatever was offered, so that a ring waiting for them waits for the next opening.
    void withdrawButtonsFromTutorial();
    void showGlow(const CNotificationData& data);
    void enableNamedButtons(const CNotificationData& data, bool enabled);

    std::string mSkin;
    bool mCloseAtTop;
    std::shared_ptr<const MechanicDefinition> mMechanic;
    std::shared_ptr<const MachineDefinition> mMachine;
    const LineDefinitionMng& mLines;
    const PrizeDefinitionMng& mPrizes;

    std::shared_ptr<PayTableSymbolsPage> mSymbolsPage;
    std::shared_ptr<PayTableLinesPage> mLinesPage;
    /// The bonus game, or the rules of a real-money machine.
    std::shared_ptr<Sprite> mTextPage;
    /// In the order in which the player sees them.
    std::vector<Page> mPages;
    int mSelectedPage = 0;

    std::vector<std::shared_ptr<CButtonExtended>> mOwnButtons;
    int mPreviousButton = -1;
    int mNextButton = -1;
    std::shared_ptr<TutorialGlow> mGlow;
    /// From the end of the open effect until it starts closing.
    bool mOfferedToTutorial = false;
};

} // namespace vespry
