#pragma once

#include "core/notification/CMessageCenter.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace vespry {

class SlotsFlow;
struct KeyInput;

/// The root of everything that the game shows. It fits the stage around the centred master area, starts the flow, and
/// turns the engine's frames, keys and events into updates and tasks.
class Game : public Sprite {
public:
    /// Stage events: the application has come to the foreground, or has left it.
    static constexpr char ACTIVATE_EVENT[] = "activateEvent";
    static constexpr char DEACTIVATE_EVENT[] = "deactivateEvent";

    /// The longest step that one update takes, however long the frame was.
    static constexpr int MAX_DELTA_TIME_MS = 500;
    static constexpr int MAX_DELTA_TIME_DEBUG_MS = 200;

    /// It starts when it is added to the stage.
    Game();

    SlotsFlow& flow() const { return *mApplication; }
    CMessageCenter& messageCenter() { return mMessageCenter; }

private:
    void init();
    void listenToStage();
    void centerGameCanvas();
    void startMetrics();
    void requestState(int state);

    void onEnterFrame(double seconds);
    void onKeyDown(const KeyInput& key);

    CMessageCenter mMessageCenter;
    std::shared_ptr<SlotsFlow> mApplication;
    /// Of the frames so far, less what the updates were given.
    double mUnspentMs = 0;
};

} // namespace vespry
