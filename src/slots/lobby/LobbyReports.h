#pragma once

namespace vespry {
class MachineContainer;
class MachineDefinition;
class TaskSender;
} // namespace vespry

/// What the lobby tells analytics and the effects manager.
namespace vespry::LobbyReports {

inline constexpr double UNLOCK_CELEBRATION_SECONDS = 1.5;

void trackMachineEntered(TaskSender& sender, const MachineDefinition& machine);
void trackRealMoneyClick(TaskSender& sender);
/// Rays over the card, and its free coins flying to the balance.
void showMachineUnlockEffect(TaskSender& sender, const MachineContainer& card);

} // namespace vespry::LobbyReports
