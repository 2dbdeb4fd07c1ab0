#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class CNotificationData;
class FeedbackArea;
class MachineDefinition;
class Sprite;
class TaskSender;

/// Turns the result of a spin into the effect, the sound and the offers that celebrate it, and sums a run of free
/// spins on their panel.
class WinFeedback {
public:
    /// `window` is the reels window on `canvas`.
    WinFeedback(TaskSender& sender, const MachineDefinition& machine, Sprite& canvas, Rect window,
                FeedbackArea& freeSpinsPanel);

    /// Takes the payload of SPIN_END.
    void present(const CNotificationData& result);

private:
    void presentFreeSpin(double win);
    void presentPaidSpin(const CNotificationData& result, double win, double multiplier);
    void showEffect(std::string_view type, double value, double multiplier = 1) const;

    TaskSender& mSender;
    const MachineDefinition& mMachine;
    Sprite& mCanvas;
    Rect mWindow;
    FeedbackArea& mFreeSpinsPanel;
    /// In bets per line.
    int mBigWinThreshold;
};

} // namespace vespry
