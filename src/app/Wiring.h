#pragma once

namespace vespry {

class Runtime;

/// Chooses what the game is made of: sets `Config` from the player's settings and fills `Factories` with the classes
/// of the features and with the outside services. Call it before the root is added to the stage.
void wireGame(Runtime& runtime);

} // namespace vespry
