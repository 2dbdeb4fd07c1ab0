/*
 * Works out where and when each reel stops. A normal spin goes through the machine's stopReel, a
 * forced one straight to the reels, and blankSpin makes a losing spin for the normal route. All of
 * it relies on the order of visit.reels: the index picks the column of the spin and also sets the
 * delay.
 */
#include "slots/machine/ReelStops.h"

#include "core/definitions/DefinitionMng.h"
#include "slots/machine/ForcedSpin.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/machine/reels/Reel.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/ReelDefinition.h"

#include <algorithm>
#include <set>

namespace vespry::ReelStops {

namespace {

// In seconds
constexpr double INITIAL_STOP_TIMER = 1.5;
constexpr double STOP_TIMER = 0.5;
constexpr double STOP_TIMER_AFTER_STALL = 0.25;

// In milliseconds. With a gap of 0.5 the reel with index 2 gets (1.5 + 0.5 * 2) * 1000 = 2500, or
// 1250 when halved.
int delayOf(int reel, double gap, bool halved = false) {
    return toInt((INITIAL_STOP_TIMER + gap * reel) * 1000 / (halved ? 2 : 1));
}

std::set<int> symbolsShown(const std::vector<int>& strip, int stop) {
    std::set<int> symbols;
    // The strip is a ring: on 20 symbols, the row below stop 19 reads index 0. An empty strip
    // would make this a division by zero.
    for (int row = 0; row < Reel::ROWS; ++row)
        symbols.insert(strip[(stop + row) % strip.size()]);
    return symbols;
}

} // namespace

void schedule(SlotsMachine& machine, const MachineVisit& visit, const Spin& spin) {
    const bool halved = visit.state().freeSpins > 0;
    for (int i = 0; i < std::ssize(visit.reels); ++i) {
        int delay = delayOf(i, STOP_TIMER, halved);
        Reel::StopEffect effect = Reel::EFFECT_NONE;
        // A stalling reel gets two stops: first the row_minus1 position without offset or special
        // symbols, then the final one below. A twist chosen here carries over to the second.
        if ((spin.row_minus1[i] != Spin::NONE && spin.anchor[i] == 1) || spin.twister[i] == 1) {
            if (spin.effect == Reel::EFFECT_TWIST)
                effect = Reel::EFFECT_TWIST;
            machine.stopReel(i, spin.row_minus1[i], 0, Spin::NONE, Spin::NONE, Spin::NONE, delay, effect, true);
            // The second stop uses the smaller gap, 2000 instead of 2500 for the reel with index
            // 2.
            delay = delayOf(i, STOP_TIMER_AFTER_STALL, halved);
        }
        if (spin.effect == Reel::EFFECT_ANCHOR && spin.anchor[i] == 0)
            effect = Reel::EFFECT_ANCHOR;
        machine.stopReel(i, spin.row0[i], spin.offset[i], spin.wilds[i], spin.scatters[i], spin.bonus[i], delay,
                         effect);
        visit.reels[i]->setState(Reel::STATE_SEARCHING_STOP);
    }
}

void force(const MachineVisit& visit, const ForcedSpin& spin) {
    for (int i = 0; i < std::ssize(visit.reels); ++i) {
        Reel& reel = *visit.reels[i];
        // Each forced row needs an entry for every reel, since `at` throws otherwise. Free spins
        // don't shorten these delays.
        reel.setForcedResult(spin.frow0.at(i), spin.frow1.at(i), spin.frow2.at(i), delayOf(i, STOP_TIMER),
                             spin.offset[i]);
        reel.setState(Reel::STATE_TUTORIAL_SEARCHING_STOP);
    }
}

std::shared_ptr<Spin> blankSpin(const MachineVisit& visit) {
    auto spin = create<Spin>(static_cast<int>(visit.reels.size()));
    for (auto* rows : {&spin->wilds, &spin->scatters, &spin->bonus, &spin->row_minus1})
        std::ranges::fill(*rows, Spin::NONE);

    // No line can win when the first two reels have no symbol in common.
    const auto stripOf = [&](int reel) {
        return findDef<ReelDefinition>(visit.mechanic->getReels().at(reel))->getSequence();
    };
    // Measured with the first reel at stop 0, so row0[0] must stay 0.
    const std::set<int> first = symbolsShown(stripOf(0), 0);
    const std::vector<int> second = stripOf(1);
    for (int stop = 0; stop < std::ssize(second); ++stop) {
        // Takes the first stop that fits. With three rows, 1, 2, 3 on the first reel and a second
        // strip of 3, 4, 5, 6, stop 0 shows the 3 and fails, stop 1 shows 4, 5, 6 and is taken. If
        // none fits, row0[1] keeps its initial value.
        if (std::ranges::none_of(symbolsShown(second, stop), [&](int symbol) { return first.contains(symbol); })) {
            spin->row0[1] = stop;
            break;
        }
    }
    return spin;
}

} // namespace vespry::ReelStops
