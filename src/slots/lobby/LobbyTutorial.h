#pragma once

#include "slots/lobby/LobbyShared.h"

#include <memory>
#include <string_view>

namespace vespry {

class FingerDemo;
class ITutorial;
class ITutorialVisuals;
class LobbyCarousel;
class NotifyReceiver;

/// The lobby's share of the tutorial: its script, the visuals and the swiping finger.
class LobbyTutorial {
public:
    /// Loads the first lobby script, or the second once the machine's has run.
    explicit LobbyTutorial(NotifyReceiver& lobby);

    void begin(const std::shared_ptr<Sprite>& canvas, const LobbyCarousel& carousel);
    void update(int dt);
    void showScrollDemo(bool visible);
    void trackMachineEntered();
    /// Records the script as run, finished or not.
    void destroy();

private:
    void sendFinger(bool add);

    NotifyReceiver& mLobby;
    std::shared_ptr<ITutorial> mTutorial;
    std::shared_ptr<ITutorialVisuals> mTutorialVisuals;
    std::shared_ptr<FingerDemo> mFingerDemo;
};

} // namespace vespry
