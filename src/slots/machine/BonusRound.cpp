/*
 * Carries a bonus from the winning spin into the mini-game and back to the reels. win() notes the
 * award and starts the game at once or after a delay; giveWay() then fades the machine's canvas
 * out before the game begins, and finish() fades it in again and clears both flags. The timer and
 * the fade-out's callback hang on mLifetime.
 */
#include "slots/machine/BonusRound.h"

#include "core/config/Config.h"
#include "core/notification/TaskSender.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "platform/Runtime.h"
#include "platform/time/Timers.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/Spin.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr double FADE_SECONDS = 1;

} // namespace

void BonusRound::win(const Spin& spin, int delay) {
    const MachinePersistence& state = mVisit.state();
    // Copied out now, so a delayed start still uses the prize and the bet of the winning spin,
    // whatever the state holds by then.
    const Award award{spin.bonusPrize, spin.playableStages, spin.numBonus, state.betCoins, state.getBet()};
    // Set before the delay, so isPending() already holds while the timer runs and isPlaying() does
    // not.
    mIsPending = true;
    if (delay <= 0) {
        doMinigame(award);
        return;
    }
    Runtime::current().timers().after(mLifetime, delay, [this, award] { doMinigame(award); });
    mVisit.sender.send(DISABLE_UI);
}

void BonusRound::doMinigame(const Award& award) {
    TaskSender& sender = mVisit.sender;
    // With the game off, the reward is the same total bet that a real game gets as its skip
    // amount. isPlaying() stays false, and the pending flag waits for finish().
    if (!Config::FLAG_USE_MINIGAME) {
        // The bonus is settled as if the player had skipped the game.
        sender.send(MINIGAME_END, {{"reward", award.totalBet}, {"bet", award.betPerLine}, {"notifyServer", true}});
        sender.send(ENABLE_UI);
        return;
    }
    mIsPlaying = true;
    sender.send(MINIGAME_START,
                {{"prize", award.prize},
                 {"playablestages", award.stages},
                 {"bet", award.betPerLine},
                 {"bonus_amount", award.symbols},
                 {"bonus", rules<PrizeDefinitionMng>().getPrizeByTypeAndOccurrences("bonus", award.symbols)},
                 {"skip_amount", award.totalBet}});
    sender.send(CNotificationTask::EFFECT_STOP);
    MachineCues::playSound(sender, SlotsSoundList::FX_MINIGAME_START, mVisit.machine->getSoundGroup());
}

void BonusRound::giveWay(Sprite& canvas) {
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(canvas);
    // The game begins only when the canvas is fully faded and hidden. The callback holds the
    // canvas by reference, so the canvas must outlive the fade or this object's lifetime must end
    // first.
    clock.tween(canvas, FADE_SECONDS, Easing::OUT).fadeTo(0).onComplete(mLifetime, [this, &canvas] {
        canvas.setVisible(false);
        mVisit.sender.send(MINIGAME_BEGIN);
        mVisit.sender.send(ENABLE_UI);
    });
}

void BonusRound::finish(Sprite& canvas) {
    AnimationClock& clock = Engine::current().clock();
    // Drops a fade-out that is still running, which would otherwise work against the fade-in.
    clock.removeTweens(canvas);
    // giveWay() leaves the canvas invisible, so raising its alpha alone would show nothing.
    canvas.setVisible(true);
    clock.tween(canvas, FADE_SECONDS, Easing::IN).fadeTo(1);
    // Both flags fall at once, while the canvas is still fading in.
    mIsPending = mIsPlaying = false;
}

} // namespace vespry
