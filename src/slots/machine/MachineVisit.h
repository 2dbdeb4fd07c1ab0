#pragma once

#include <memory>
#include <vector>

namespace vespry {

class MachineDefinition;
class MachinePersistence;
class MechanicDefinition;
class ProfilePlayer;
class Reel;
class TaskSender;

/// What the parts of the slot machine share for the length of one visit.
struct MachineVisit {
    /// These two are looked up each time, because a new login replaces the player in the middle of a visit.
    ProfilePlayer& player() const;
    MachinePersistence& state() const;

    TaskSender& sender;
    std::shared_ptr<const MachineDefinition> machine = {};
    std::shared_ptr<const MechanicDefinition> mechanic = {};
    /// Left to right.
    std::vector<std::shared_ptr<Reel>> reels = {};
};

} // namespace vespry
