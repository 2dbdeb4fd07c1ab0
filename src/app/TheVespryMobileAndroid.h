#pragma once

#include "engine/display/Sprite.h"

#include <memory>

namespace vespry {

class Game;

/// The application's root. Added to the stage, it fills the start parameters and shows the start-up picture; before
/// the next frame it replaces that with the `Game`. From then on it stops the engine while the game is in the
/// background.
class TheVespryMobileAndroid : public Sprite {
public:
    static constexpr char GAME_VERSION[] = "46.17";

    TheVespryMobileAndroid();

    /// Null while the start-up picture shows.
    Game* game() const { return mGame.get(); }

private:
    void init();
    void showStartupPicture();
    void listenToRuntime();
    void startGame();

    std::shared_ptr<Game> mGame;
};

} // namespace vespry
