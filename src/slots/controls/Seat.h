#pragma once

namespace vespry {

class MachinePersistence;
class ProfilePlayer;

/// What all parts of the controls need to know about the visit in progress.
namespace Seat {

/// Not to be kept: a new login replaces the player in the middle of a visit.
ProfilePlayer& player();
MachinePersistence& state();

} // namespace Seat

} // namespace vespry
