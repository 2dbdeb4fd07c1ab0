/*
 * Assembles a popup of three pages in separate build steps, then shows one page at a time and
 * slides between them. The steps create and fill the page sprites, and the last step lists them in
 * mPages, which paging, titles and the tutorial's glow index through mSelectedPage. A turn changes
 * that index first, brings the buttons into line with it, and leaves showSelectedPage to settle
 * the pages when the slide ends. The open and close hooks bound the time in which Next and Close
 * are registered with CUIMng, and mOfferedToTutorial marks that time.
 */
#include "slots/controls/paytable/PopupPayTable.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/controls/TutorialGlow.h"
#include "slots/controls/paytable/PayTableLinesPage.h"
#include "slots/controls/paytable/PayTableSymbolsPage.h"
#include "slots/controls/paytable/PayTableTextPages.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "texts/common.h"
#include "texts/paytable.h"

#include <algorithm>
#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

// A factor on the marked element's own size: a card of 50 by 40 gets a glow of 120 by 96.
constexpr double GLOW_SIZE = 2.4;
constexpr double CLOSE_LABEL_SIZE = 14;

} // namespace

// The line and prize definitions are kept as references, so they must outlive the popup; the
// mechanic and the machine are shared.
PopupPayTable::PopupPayTable(std::string skin, bool closeAtTop, std::shared_ptr<const MechanicDefinition> mechanic,
                             std::shared_ptr<const MachineDefinition> machine, const LineDefinitionMng& lines,
                             const PrizeDefinitionMng& prizes)
    : CPopup(Config::BROWSER ? LAYOUT_BASIC : LAYOUT_FULLSCREEN, "PopupPayTable", AUTO_CENTER_NONE),
      mSkin(std::move(skin)),
      mCloseAtTop(closeAtTop),
      mMechanic(std::move(mechanic)),
      mMachine(std::move(machine)),
      mLines(lines),
      mPrizes(prizes) {
    on(ACTION_TUTORIAL_GLOW, &PopupPayTable::showGlow);
    on(ACTION_LOCK_UI, [this](const CNotificationData& data) { enableNamedButtons(data, false); });
    on(ACTION_UNLOCK_UI, [this](const CNotificationData& data) { enableNamedButtons(data, true); });
}

// The steps depend on one another: INIT creates the pages that later steps fill, and FINISH uses
// the index of the Previous button and the three page sprites.
void PopupPayTable::build(BuildStep step) {
    switch (step) {
    case BUILD_STEP_INIT:
        mSymbolsPage = create<PayTableSymbolsPage>(mSkin, mMachine->isBetable(), mPrizes);
        mLinesPage = create<PayTableLinesPage>();
        break;
    case BUILD_STEP_CREATE_SYMBOLS_PAGE:
        mSymbolsPage->createElements(*mMechanic);
        break;
    case BUILD_STEP_CHANGE_SYMBOLS_POSITION:
        mSymbolsPage->placeElements();
        addContentElement(mSymbolsPage);
        break;
    case BUILD_STEP_CREATE_LINES_PAGE:
        mLinesPage->build(*mMechanic, mMachine->getAvailableLines(), mLines);
        addContentElement(mLinesPage);
        break;
    case BUILD_STEP_CREATE_MG_PAGE:
        mTextPage = mMachine->isBetable() ? PayTableTextPages::createRulesPage()
                                          : PayTableTextPages::createMinigamePage(*mMachine, mSkin);
        addContentElement(mTextPage);
        break;
    case BUILD_STEP_ADD_BUTTONS:
        addButtons();
        break;
    case BUILD_STEP_ADD_MISC:
        // The glow gets no parent here. showGlow puts it among the elements of whichever page it
        // marks, and the centred pivot lets it be placed by the element's middle.
        mGlow = create<TutorialGlow>(CResourceMng::getInstance().getTexture("glow", ResourceConstants::GROUP_COMMON));
        mGlow->setName("glow");
        mGlow->centerPivot();
        break;
    case BUILD_STEP_FINISH:
        // The selected page is still the first, so there is nothing to go back to, while two more
        // pages keep Next useful.
        setButtonEnabled(mPreviousButton, false);
        setButtonsSound(SlotsSoundList::FX_CLICK);
        finishBuild();
        // showSelectedPage indexes mPages, which is empty until orderPages has filled it.
        orderPages();
        showSelectedPage();
        break;
    }
}

void PopupPayTable::addButtons() {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    mPreviousButton = addOwnButton(library.getButton("btn_previous", "txt_btn_previous"), "btn_previous",
                                   TextIDs::TID_GEN_BUTTON_PREVIOUS, [this] { turnPage(-1); });
    // The close button at the top does not pass through addOwnButton and so is not in mOwnButtons;
    // offerButtonsToTutorial fetches it with getCloseButton instead.
    if (mCloseAtTop) {
        addCloseButton(CTextMng::getInstance().getText(TextIDs::TID_GEN_BUTTON_CLOSE), ResourceConstants::FONT_GROBOLD,
                       CLOSE_LABEL_SIZE);
    } else {
        addOwnButton(library.getButton("btn_common_xl", "txt_btn_common_xl", "btn_large"), TUTORIAL_CLOSE,
                     TextIDs::TID_GEN_BUTTON_CLOSE, [this] { onClose(); });
    }

    // Next is made from the picture of Previous, flipped, so the two need only one layout.
    const auto next = library.getButton("btn_previous", "txt_btn_previous");
    next->flip(true, false);
    mNextButton = addOwnButton(next, TUTORIAL_NEXT, TextIDs::TID_GEN_BUTTON_NEXT, [this] { turnPage(1); });
}

// Returns the index that setButtonEnabled takes. The name matters beyond display: the tutorial's
// registration and the lock messages both find buttons in mOwnButtons by it.
int PopupPayTable::addOwnButton(const std::shared_ptr<CButtonExtended>& button, const char* name, int labelId,
                                ButtonAction action) {
    button->setName(name);
    button->setMessageCenter(messageCenter());
    mOwnButtons.push_back(button);
    return addButton(button, CTextMng::getInstance().getText(labelId), std::move(action), SlotsSoundList::FX_CLICK);
}

void PopupPayTable::orderPages() {
    mPages = {{mSymbolsPage, TextIDs::TID_GEN_PAYTABLE_POPUP_SYMBOLS_TITLE},
              {mLinesPage, TextIDs::TID_GEN_PAYTABLE_POPUP_LINES_TITLE}};
    // The popup starts on index 0, so a betable machine opens on its rules, followed by symbols
    // and lines. Other machines open on the symbols and end with the bonus game.
    if (mMachine->isBetable())
        mPages.insert(mPages.begin(), {mTextPage, TextIDs::TID_VESPRY_PAYTABLE_POPUP_BETABLE_RULES_TITLE});
    else
        mPages.push_back({mTextPage, TextIDs::TID_GEN_PAYTABLE_POPUP_MINIGAME_TITLE});
}

void PopupPayTable::turnPage(int direction) {
    // Clamping keeps the index valid even when a turn is asked for at either end: with three
    // pages, 2 + 1 gives 3 and is brought back to 2.
    mSelectedPage = std::clamp(mSelectedPage + direction, 0, static_cast<int>(mPages.size()) - 1);
    enablePagingButtons();
    offerButtonsToTutorial();

    AnimationClock& clock = Engine::current().clock();
    for (const Page& page : mPages) {
        // A quick second turn may find the last one still running. Dropping its tweens also drops
        // its completion call, which would otherwise hide pages in the middle of the new slide.
        clock.removeTweens(*page.content);
        // The page being left must be visible to be seen fading; showSelectedPage hides it again
        // at the end.
        page.content->setVisible(true);
        Tween& tween = clock.tween(page.content, CHANGE_PAGE_SPEED);
        if (&page == &mPages[mSelectedPage]) {
            // The new page comes in from the side it lies on. With a body 400 wide, Next starts it
            // at 400 and Previous at -400, and both bring it to 0 while the other pages fade where
            // they stand.
            page.content->setX(direction * getBodyWidth());
            tween.moveTo(0, 0).fadeTo(1).onComplete(lifetime(), [this] { showSelectedPage(); });
        } else {
            tween.fadeTo(0);
        }
    }
}

// Puts the pages in their resting state, without animation. Hidden pages are left at alpha 0, so
// that the next turn can fade one in from nothing.
void PopupPayTable::showSelectedPage() {
    const Page& selected = mPages[mSelectedPage];
    for (const Page& page : mPages) {
        page.content->setVisible(&page == &selected);
        page.content->setAlpha(&page == &selected ? 1 : 0);
    }
    setTitle(CTextMng::getInstance().getText(selected.titleId));
}

// With three pages, index 0 allows only Next, index 1 allows both, and index 2 allows only
// Previous, since 2 + 1 is not below 3.
void PopupPayTable::enablePagingButtons() {
    setButtonEnabled(mPreviousButton, mSelectedPage > 0);
    setButtonEnabled(mNextButton, mSelectedPage + 1 < static_cast<int>(mPages.size()));
}

// Runs after opening and again on each turn, because the choice of buttons depends on the page. A
// turn made before the popup has come to rest registers nothing; extendedOpenPostAnimation then
// catches up with the page selected by that time.
void PopupPayTable::offerButtonsToTutorial() {
    if (!mOfferedToTutorial)
        return;
    CUIMng& elements = CUIMng::getInstance();
    // This button is registered under an explicit ID, so the tutorial can use one name for either
    // close button.
    if (mCloseAtTop)
        elements.registerElement(getCloseButton(), TUTORIAL_CLOSE);
    const bool lastPage = mSelectedPage + 1 == static_cast<int>(mPages.size());
    for (const auto& button : mOwnButtons) {
        // The footer's close button already bears its name.
        if (button->name() == TUTORIAL_CLOSE)
            elements.registerElement(button);
        // On the last page there is nothing to go on to.
        if (button->name() == TUTORIAL_NEXT && !lastPage)
            elements.registerElement(button);
    }
    // An earlier page may have registered Next, so skipping it in the loop is not enough.
    if (lastPage)
        elements.unregisterElementByID(TUTORIAL_NEXT);
}

void PopupPayTable::withdrawButtonsFromTutorial() {
    // Both close hooks call this. The exchange lets the first call unregister the buttons and
    // makes the second do nothing.
    if (!std::exchange(mOfferedToTutorial, false))
        return;
    CUIMng& elements = CUIMng::getInstance();
    elements.unregisterElementByID(TUTORIAL_NEXT);
    elements.unregisterElementByID(TUTORIAL_CLOSE);
}

void PopupPayTable::showGlow(const CNotificationData& data) {
    const Sprite* page = mPages[mSelectedPage].content.get();
    const int value = data["symbol"].toInt();
    const int symbols = mMechanic->getNumSymbols();
    std::shared_ptr<Sprite> element;
    // The symbols page is indexed with an offset: adding SPECIAL_PLACES before the modulo wraps
    // the last symbols round to the first places. The lines page uses the value as it is, wrapped
    // to the number of symbols. The text page has no elements to mark, so element stays null there
    // and nothing is lit.
    if (page == mSymbolsPage.get())
        element = mSymbolsPage->element((value + PayTableSymbolsPage::SPECIAL_PLACES) % symbols);
    else if (page == mLinesPage.get())
        element = mLinesPage->element(value % symbols);
    if (!element)
        return;

    const Rect marked = element->bounds();
    mGlow->setVisible(true);
    mGlow->setPosition(marked.center());
    mGlow->setSize(marked.width * GLOW_SIZE, marked.height * GLOW_SIZE);
    // Beneath every card of the page: it lights the gaps around the marked one and washes out no card's figures.
    element->parent()->addChildAt(mGlow, 0);
}

// Buttons are matched by name against the list in the message; a name that no button in
// mOwnButtons bears has no effect.
void PopupPayTable::enableNamedButtons(const CNotificationData& data, bool enabled) {
    for (const Value& name : data["elements"].list()) {
        for (const auto& button : mOwnButtons) {
            if (button->name() == name.toText())
                button->setEnabled(enabled);
        }
    }
}

void PopupPayTable::extendedOpenPreAnimation() {
    showSelectedPage();
    enablePagingButtons();
}

void PopupPayTable::extendedOpenPostAnimation() {
    // The flag must be set first, as offerButtonsToTutorial returns at once without it.
    mOfferedToTutorial = true;
    offerButtonsToTutorial();
}

void PopupPayTable::extendedClosePreAnimation() {
    // Sliding away, its buttons are no more to be pressed.
    withdrawButtonsFromTutorial();
}

void PopupPayTable::extendedClosePostAnimation() {
    // Closed at once, without its effect.
    withdrawButtonsFromTutorial();
    // Otherwise the popup would reopen with the mark of an earlier tutorial step still lit.
    mGlow->setVisible(false);
    CPopup::extendedClosePostAnimation();
}

void PopupPayTable::extendedDestroy() {
    // The glow exists only from BUILD_STEP_ADD_MISC on, and has no parent until it is first shown,
    // so it is disposed of by itself rather than left to a page.
    if (mGlow)
        mGlow->dispose();
    mPages.clear();
    mOwnButtons.clear();
    mSymbolsPage = nullptr;
    mLinesPage = nullptr;
    mTextPage = nullptr;
    CPopup::extendedDestroy();
}

} // namespace vespry
