/*
 * Works out which symbols of a stopped spin have won, queues a bounce for them and a darkening for
 * the other cells, and sends messages that have lines drawn or removed. beginSpin rearms it for a
 * new spin, showAllLines or showNextLine fills the queue, and update counts the delays down and
 * starts the effects on the reels. Both show methods share one timestamp, so either one holds off
 * the other. Tracing a pay line can also offer the player a five-in-a-row share, at most once per
 * beginSpin.
 */
#include "slots/machine/WinPresentation.h"

#include "services/vibration/VibrationController.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/Spin.h"
#include "slots/machine/reels/Reel.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"

#include <algorithm>
#include <fmt/core.h>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr int FULL_LINE = 5;
/// The bounce crosses the reels in the time that the line takes to be drawn.
constexpr double REELS_ANIMATION_DELAY = SlotsEffectsConstants::DRAW_LINE_LENGTH * 1000 / FULL_LINE;

bool canBeDrawn(const std::string& line) {
    return Spin::isPayLine(line) && findDef<LineDefinition>(line);
}

} // namespace

void WinPresentation::beginSpin() {
    // With no time noted, the first showing is due at once, and showAllLines also draws the lines
    // then.
    mLastTimeALineWasShown.reset();
    mCheckFiveInARow = true;
}

bool WinPresentation::isDue(const Spin& spin, std::int64_t now) const {
    // The full two seconds must have passed: a highlight at 10000 blocks the next until 12001.
    return !spin.winningLines.empty() &&
           (!mLastTimeALineWasShown || now > *mLastTimeALineWasShown + ONE_LINE_CELEBRATION_TIMER);
}

void WinPresentation::showAllLines(const Spin& spin, std::int64_t now) {
    if (!isDue(spin, now))
        return;
    std::vector<Rows> wins;
    std::vector<std::string> toDraw;
    for (const std::string& line : spin.winningLines) {
        wins.push_back(determineWinningPositions(spin, line));
        // Lines are drawn at the first showing only; later rounds just repeat the highlight. The
        // time is therefore noted after this loop.
        if (!mLastTimeALineWasShown && canBeDrawn(line))
            toDraw.push_back(line);
    }
    if (!toDraw.empty())
        drawLine(toDraw);
    if (spin.winsOn(Spin::SCATTER_LINE) || spin.winsOn(Spin::BONUS_LINE))
        VibrationController::getInstance().vibrate();
    highlight(wins);
    mLastTimeALineWasShown = now;
}

void WinPresentation::showNextLine(Spin& spin, std::int64_t now) {
    if (!isDue(spin, now))
        return;
    mLastTimeALineWasShown = now;
    removeLines();
    const std::string line = spin.getNextWinningLine().value();
    const Rows rows = determineWinningPositions(spin, line);
    if (canBeDrawn(line))
        drawLine({line}, false);
    highlight({rows});
}

void WinPresentation::removeLines() const {
    mVisit.sender.send(DRAW_LINES, {{"action", "delete"}});
}

void WinPresentation::drawLine(const std::vector<std::string>& lines, bool animated) const {
    mVisit.sender.send(DRAW_LINES, {{"action", "draw"}, {"lines", lines}, {"animated", animated}});
}

void WinPresentation::highlight(const std::vector<Rows>& wins) {
    for (int reel = 0; reel < std::ssize(mVisit.reels); ++reel) {
        for (int row = 0; row < Reel::ROWS; ++row) {
            // A cell that belongs to any of the wins bounces. Were a line drawn in one second,
            // reel 3 would wait 600 ms, while darkening starts at the next update.
            if (std::ranges::any_of(wins, [&](const Rows& rows) { return rows[reel] == row; }))
                mCelebrations.push_back({reel, row, toInt(REELS_ANIMATION_DELAY * reel), Figure::EFFECT_BOUNCE});
            else
                mCelebrations.push_back({reel, row, 0, Figure::EFFECT_DARKEN});
        }
    }
}

void WinPresentation::update(int dt) {
    // By index, because whoever hears of an effect might start a spin, which empties the list.
    for (std::size_t i = 0; i < mCelebrations.size();) {
        mCelebrations[i].delay -= dt;
        // Copied, and erased before the effect starts, because the calls below may change the
        // list. The index stays put, since the next entry moves into this place.
        const CellEffect due = mCelebrations[i];
        if (due.delay > 0) {
            ++i;
            continue;
        }
        mCelebrations.erase(mCelebrations.begin() + static_cast<std::ptrdiff_t>(i));
        const auto cell = mVisit.reels[due.reel]->setEffectOnRow(due.effect, due.row);
        if (due.effect == Figure::EFFECT_BOUNCE)
            MachineCues::celebrate(mVisit.sender, cell);
    }
}

WinPresentation::Rows WinPresentation::determineWinningPositions(const Spin& spin, const std::string& line) {
    if (line == Spin::SCATTER_LINE)
        return rowsShowing(mVisit.mechanic->getScatterSymbol());
    if (line == Spin::BONUS_LINE)
        return rowsShowing(mVisit.mechanic->getBonusSymbol());
    const auto definition = findDef<LineDefinition>(line);
    return definition ? rowsAlong(spin, definition->getSequence()) : Rows(mVisit.reels.size(), Spin::NONE);
}

WinPresentation::Rows WinPresentation::rowsShowing(int symbol) const {
    Rows rows(mVisit.reels.size(), Spin::NONE);
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        for (int row = 0; row < Reel::ROWS; ++row) {
            // The search goes on after a match, so the last matching row of a reel is kept.
            if (mVisit.reels[reel]->getFigureAtRow(row) == symbol)
                rows[reel] = row;
        }
    }
    return rows;
}

// Follows the path from the left until a symbol is neither the line's nor a wild. With wild, wild,
// 4, 4, 7 the line's symbol is 4, leadingWilds is 2 and run is 4; the win then covers two reels or
// four, whichever prize is higher.
WinPresentation::Rows WinPresentation::rowsAlong(const Spin& spin, const std::vector<int>& path) {
    const int wild = mVisit.mechanic->getWildSymbol();
    std::optional<int> lineSymbol;
    int leadingWilds = 0;
    int run = 0;
    for (; run < std::min(std::ssize(path), std::ssize(mVisit.reels)); ++run) {
        const int symbol = mVisit.reels[run]->getFigureAtRow(path[run]);
        if (!lineSymbol && symbol != wild)
            lineSymbol = symbol;
        if (!lineSymbol)
            ++leadingWilds;
        else if (symbol != *lineSymbol && spin.wilds[run] != path[run])
            break;
    }
    // A line of five wilds has no symbol of its own and is not offered.
    if (run == FULL_LINE && lineSymbol)
        offerFiveInARow(*lineSymbol);

    const auto& prizes = rules<PrizeDefinitionMng>();
    // Wilds alone leave linePrize at 0, so their own prize decides; on a tie the whole run is
    // kept.
    const int linePrize = lineSymbol ? prizes.getPrizeBySymbolAndOccurrences(*lineSymbol, run) : 0;
    const bool wildsPayMore = prizes.getPrizeBySymbolAndOccurrences(wild, leadingWilds) > linePrize;
    Rows rows(mVisit.reels.size(), Spin::NONE);
    std::copy_n(path.begin(), wildsPayMore ? leadingWilds : run, rows.begin());
    return rows;
}

void WinPresentation::offerFiveInARow(int symbol) {
    if (!mCheckFiveInARow || mVisit.state().getTutorialMode() ||
        mVisit.machine->getService() != MachineDefinition::SERVICE_SLOTS)
        return;
    // Cleared before sending, so further winning lines of this spin make no second offer; a
    // refusal above leaves it set.
    mCheckFiveInARow = false;
    mVisit.sender.send(LAUNCH_FEED_POPUP, {{"sku", "fiveRow"},
                                           {"callback", FeedShares::SHARE_FIVE_IN_A_ROW},
                                           {"callbackParams", ValueMap{{"figure", symbol}}},
                                           {"imageParams", ValueMap{{"%FIGURE_IDX%", fmt::format("{:02}", symbol)}}}});
    mVisit.sender.send(SPIN_SCORE_FIVE_IN_A_ROW, {{"figure", symbol}, {"machineSku", mVisit.machine->getSku()}});
}

} // namespace vespry
