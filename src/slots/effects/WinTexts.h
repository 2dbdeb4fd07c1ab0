#pragma once

#include "engine/animation/Tween.h"
#include "engine/text/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

class EffectNotificationData;
class TaskSender;

/// The one caption and the one amount that announce a win over the reels, and the coin shower that follows them. A new
/// win takes them over.
class WinTexts {
public:
    explicit WinTexts(TaskSender& sender);
    ~WinTexts();

    /// Puts both, hidden, into their layer.
    void addToDisplay();

    /// The caption alone, in large letters.
    void showJackpot(const EffectNotificationData& request);
    void showWin(const EffectNotificationData& request, const std::string& caption);
    void showEasterEgg(const EffectNotificationData& request);
    /// The amount alone.
    void showFreeSpinWin(const EffectNotificationData& request);
    /// The amount and its multiplier, then a count up to their product.
    void showMultipliedWin(const EffectNotificationData& request);
    /// The caption alone, which fades by itself.
    void showSimpleText(const EffectNotificationData& request);

    /// Ends what the two are doing and fades them out.
    void removeWinning();
    void hideAtOnce();

private:
    /// A text with the tween that is its own.
    struct Line {
        std::shared_ptr<TextField> field;
        std::shared_ptr<Tween> tween = create<Tween>();

        Tween& restart(double seconds, Easing easing) const;
        Tween& popIn(const std::string& text, Point onStage, double seconds) const;
        Tween& leave(double scale) const;
    };

    void showBoth(const EffectNotificationData& request, const std::string& caption, const std::string& amount);
    void countUp(double from, double to, std::optional<Point> coinTarget);
    void showerCoins(Point target, double seconds);

    TaskSender& mSender;
    Line mCaption;
    Line mValue;
    Lifetime mLifetime;
};

} // namespace vespry
