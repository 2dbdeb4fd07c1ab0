#pragma once

#include <memory>

namespace vespry {
class ForcedSpin;
class SlotsMachine;
class Spin;
struct MachineVisit;
} // namespace vespry

/// Turns a spin into stops for the reels, one after the other from the left.
namespace vespry::ReelStops {

/// Stalls included, each stop passed on by the machine. During free spins the delays are halved.
void schedule(SlotsMachine& machine, const MachineVisit& visit, const Spin& spin);
void force(const MachineVisit& visit, const ForcedSpin& spin);

/// A spin that wins nothing and looks it, for when the server's answer is of no use.
std::shared_ptr<Spin> blankSpin(const MachineVisit& visit);

} // namespace vespry::ReelStops
