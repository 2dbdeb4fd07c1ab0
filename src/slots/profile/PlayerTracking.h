#pragma once

namespace vespry {

class CTransaction;
class ProfilePlayer;

/// The tracking events that the player's profile sends.
namespace PlayerTracking {

void tutorialStarted(ProfilePlayer& player);
void bonusCollected(ProfilePlayer& player);
void leveledUp(ProfilePlayer& player);
/// Promotion packs and pack variants are not reported.
void purchased(ProfilePlayer& player, const CTransaction& transaction);

} // namespace PlayerTracking

} // namespace vespry
