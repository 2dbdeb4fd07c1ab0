/*
 * Shows win amounts and messages with two reusable text fields, a caption and a value, each with a
 * tween of its own. popIn() brings a line up and leave() sends it off; both restart that tween, so
 * a line runs one animation at a time. Longer effects chain through completion handlers: a
 * multiplied win pops in, counts up and then showers coins. The coins are not drawn here but
 * requested as a particle task.
 */
#include "slots/effects/WinTexts.h"

#include "core/config/Config.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "slots/effects/EffectSupport.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"

#include <algorithm>
#include <cmath>

namespace vespry {
namespace {

using SlotsEffectsConstants::SCALE_LENGHT;

struct WinTextSizes {
    double width;
    double height;
    int caption;
    int value;
};

constexpr WinTextSizes DEVICE_SIZES{400, 100, 20, 40};
constexpr WinTextSizes BROWSER_SIZES{600, 125, 40, 60};
constexpr int WIN_CAPTION_SIZE = 40;
constexpr int JACKPOT_CAPTION_SIZE = 80;
constexpr double CAPTION_EXIT_SCALE = 0.5;

// How long coins keep flying.
constexpr double BETS_PER_SHOWER_SECOND = 10;
constexpr double SHORTEST_SHOWER_SECONDS = 1;
constexpr double MULTIPLIED_COINS_PER_SECOND = 100;

bool isRealMoney() {
    const auto machine = PersistenceFacade::getInstance().getGame();
    return machine && machine->isBetable();
}

std::string formatAmount(double amount) {
    return isRealMoney() ? "£" + PKStringUtils::numberFormat(amount, 2, true) : PKStringUtils::numberFormat(amount, 0);
}

/// With real money, only what the service has paid may be shown.
std::string formatMultiplied(double amount) {
    // For real money the payout replaces the amount passed in, so a count-up shows one figure
    // throughout as long as the payout does not change. Without a service the amount itself is
    // shown.
    const BetableMng* service = BetableMng::getInstance();
    return formatAmount(isRealMoney() && service ? service->payout : amount);
}

} // namespace

Tween& WinTexts::Line::restart(double seconds, Easing easing) const {
    tween->reset(field, seconds, easing);
    EffectSupport::clock().add(tween);
    return *tween;
}

Tween& WinTexts::Line::popIn(const std::string& text, Point onStage, double seconds) const {
    field->setText(text);
    field->setPosition(EffectSupport::toArea(onStage, CLayerMng::CENTER));
    // Alpha is not reset: the fade starts from wherever the last exit left it.
    field->setScale(0);
    field->setVisible(true);
    return restart(seconds, Easing::OUT_ELASTIC).scaleTo(1).fadeTo(1);
}

Tween& WinTexts::Line::leave(double scale) const {
    // Finishing first lets a count-up in progress run its completion and send its coins. If it is
    // the pop-in that gets finished, the count which that starts is replaced at once by the exit
    // below.
    tween->finish();
    return restart(SCALE_LENGHT, Easing::OUT).scaleTo(scale).fadeTo(0).onComplete(field->lifetime(), [this] {
        field->setVisible(false);
    });
}

WinTexts::WinTexts(TaskSender& sender) : mSender(sender) {
    const WinTextSizes& sizes = Config::BROWSER ? BROWSER_SIZES : DEVICE_SIZES;
    mCaption.field = EffectSupport::winningText(sizes.width, sizes.height, "", sizes.caption);
    mCaption.field->setName("win_caption");
    mCaption.field->setVisible(false);
    mValue.field = EffectSupport::winningText(sizes.width, sizes.height, "", sizes.value);
    mValue.field->setName("win_value");
    mValue.field->setVisible(false);
}

WinTexts::~WinTexts() {
    // The fields hang in a layer, so they have to be taken out and disposed of here.
    for (const Line* line : {&mCaption, &mValue})
        line->field->removeFromParent(/*dispose=*/true);
}

void WinTexts::addToDisplay() {
    for (const Line* line : {&mCaption, &mValue})
        EffectSupport::addToLayer(mSender, CLayerMng::LAYER_OVER_HUD, CLayerMng::CENTER, line->field);
}

// Pops in the caption alone; the amount comes with the big win that SlotsEffectsMng starts
// alongside.
void WinTexts::showJackpot(const EffectNotificationData& request) {
    mValue.field->setScale(1);
    mCaption.field->setFontSize(JACKPOT_CAPTION_SIZE);
    mCaption.popIn(CTextMng::getInstance().getText(TextIDs::TID_GEN_JACKPOT_TITLE), request.supportPosition(),
                   request.time());
}

void WinTexts::showWin(const EffectNotificationData& request, const std::string& caption) {
    showBoth(request, caption, formatAmount(request.value()));
}

void WinTexts::showEasterEgg(const EffectNotificationData& request) {
    showBoth(request, "CHEEP CHEEP CHEEP", "HOORAY!");
}

void WinTexts::showBoth(const EffectNotificationData& request, const std::string& caption, const std::string& amount) {
    // Set for each showing, since a jackpot leaves the field at 80.
    mCaption.field->setFontSize(WIN_CAPTION_SIZE);
    mCaption.popIn(caption, request.supportPosition(), request.time());
    mValue.popIn(amount, request.beginPosition(), request.time());
    if (request.endPosition.isSet()) {
        // A win of 500 at a factor of 10 rains for 500 / (10 * 10) = 5 seconds, and one of 50 is
        // raised from 0.5 to 1. A factor of zero gives no finite number and also ends up at 1.
        const double seconds = request.value() / (request["factor"].toNumber() * BETS_PER_SHOWER_SECOND);
        showerCoins(request.endPosition(), std::max(SHORTEST_SHOWER_SECONDS, std::isfinite(seconds) ? seconds : 0));
    }
}

void WinTexts::showFreeSpinWin(const EffectNotificationData& request) {
    mValue.popIn(formatAmount(request.value()), request.beginPosition(), request.time());
}

void WinTexts::showMultipliedWin(const EffectNotificationData& request) {
    const double value = request.value();
    const double multiplier = request.multiplier();
    mCaption.popIn(CTextMng::getInstance().getText(TextIDs::TID_GEN_WIN_TITLE), request.supportPosition(),
                   request.time());
    // The numbers and the target are copied into the handler, because it runs after the request
    // has been dealt with. In play money, 200 at a multiplier of 3 counts up to 600 and then
    // showers coins for 600 / 100 = 6 seconds.
    mValue
        .popIn(formatMultiplied(value) + "   x " + std::to_string(toInt(multiplier)), request.beginPosition(),
               request.time())
        .onComplete(mLifetime, [this, value, multiplier, target = request.endPosition.optional()] {
            countUp(value, value * multiplier, target);
        });
}

void WinTexts::countUp(double from, double to, std::optional<Point> coinTarget) {
    Tween& count = mValue.restart(SCALE_LENGHT, Easing::OUT);
    count.run(from, to, [this](double amount) { mValue.field->setText(formatMultiplied(amount)); });
    if (coinTarget)
        count.onComplete(mLifetime,
                         [this, to, coinTarget] { showerCoins(*coinTarget, to / MULTIPLIED_COINS_PER_SECOND); });
}

void WinTexts::showerCoins(Point target, double seconds) {
    const auto shower = pooled<EffectNotificationData>();
    shower->type = SlotsEffectsList::PS_COINS;
    shower->container = sharedFrom(mValue.field->parent());
    // Already in centre-area coordinates from popIn(); the target stays in stage coordinates,
    // because the receiver converts it.
    shower->beginPosition = mValue.field->position();
    shower->endPosition = target;
    shower->time = seconds;
    mSender.send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM, shower);
}

void WinTexts::showSimpleText(const EffectNotificationData& request) {
    // With a time of 0.5 and a value of 2 the text takes half a second to appear, stands for 2
    // seconds and fades in another half.
    const double seconds = request.time();
    mCaption.popIn(request.text(), request.beginPosition(), seconds)
        .onComplete(mLifetime, [this, seconds, hold = request.value()] {
            mCaption.restart(seconds, Easing::LINEAR).fadeTo(0).setDelay(hold);
        });
}

void WinTexts::removeWinning() {
    mCaption.leave(CAPTION_EXIT_SCALE);
    mValue.leave(SlotsEffectsConstants::SCALE_OUT).yTo(CLayerMng::getInstance().getStageHeight() / 2);
}

// Runs no completion, unlike leave(), so a pending count-up and its coins are dropped. The next
// popIn() brings scale and alpha back.
void WinTexts::hideAtOnce() {
    for (const Line* line : {&mCaption, &mValue}) {
        // Not merely off the clock: the next hide would finish it, coin shower and all.
        line->tween->reset(nullptr, 0);
        line->field->setVisible(false);
    }
}

} // namespace vespry
