/*
 * Polls the server for the jackpots of the machines and turns each answer into display changes and
 * messages to the player. Answers enter through start() or onJackpots(), and remember() compares
 * them with the amounts and heat kept from the answer before. A spin can also bring a newer amount
 * or a winner, by way of onSpinCreated(). News of another machine's hot jackpot is parked until
 * update() finds the machine idle. The last winner announced is kept in the seat's state, not
 * here.
 */
#include "slots/controls/JackpotWatch.h"

#include "core/definitions/DefinitionMng.h"
#include "core/display/PKDrawingUtils.h"
#include "core/display/widgets/CNumberField.h"
#include "core/popup/CPopup.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "slots/controls/IJackpotPopup.h"
#include "slots/controls/Seat.h"
#include "slots/flow/Factories.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/Spin.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"

#include <cmath>
#include <utility>

namespace vespry {

namespace {

constexpr double UNKNOWN_AMOUNT = -1;

// What stands in for a winner's picture until it is loaded
constexpr double PORTRAIT_SIZE = 50;
constexpr Color PORTRAIT_COLOR = 0x00FF00;
constexpr double PORTRAIT_ALPHA = 0.5;

} // namespace

JackpotWatch::JackpotWatch(NotifyReceiver& owner, std::string machineSku, std::shared_ptr<CNumberField> amount,
                           std::shared_ptr<Image> hotIcon)
    : mOwner(owner), mMachineSku(std::move(machineSku)), mJackpotNF(std::move(amount)), mHotIcon(std::move(hotIcon)) {
    mJackpotNF->set(UNKNOWN_AMOUNT);
    mHotIcon->setVisible(false);
}

// The result of remember() is dropped on purpose: it only records which jackpots are hot already,
// so that the next answer reports just those that turn hot after it.
void JackpotWatch::start(const Value& jackpots) {
    if (const auto& makePopup = Factories::getInstance().jackpotPopup)
        mJackpotPopup = makePopup(mOwner.messageCenter());
    const Value& own = jackpots[mMachineSku];
    updateJackpotValue(own["amount"].toNumber(UNKNOWN_AMOUNT), own["isHot"].truthy());
    remember(jackpots);
}

void JackpotWatch::update(int dt, bool isMachineIdle) {
    // The exchange empties the slot before the popup opens, so each piece of news is shown once.
    // Newer news that arrives while the machine is busy replaces the older.
    if (isMachineIdle && mNewHotMachineSku)
        showHotJackpotPopup(*std::exchange(mNewHotMachineSku, std::nullopt));

    mJackpotUpdateTimer += dt;
    // The timer goes back to 8000 - 5000 = 3000, so without an answer the next request follows
    // after 5000 ms. An answer sets it to 0, which gives the full 8000 ms.
    if (mJackpotUpdateTimer >= JACKPOT_UPDATE_INTERVAL) {
        // Before the request, whose answer may come at once.
        mJackpotUpdateTimer = JACKPOT_UPDATE_INTERVAL - JACKPOT_SERVER_TIMEOUT;
        mOwner.send(SlotsNotificationTask::SERVER_JACKPOT_REQUEST, {});
    }
}

void JackpotWatch::destroy() {
    if (const auto popup = std::exchange(mJackpotPopup, nullptr))
        popup->destroy();
}

void JackpotWatch::onJackpots(const Value& jackpots) {
    const auto turnedHot = remember(jackpots);
    // This machine's own heat is told by its jackpot display; when it is the largest to turn hot, it stands for the
    // news of that answer, and a smaller one elsewhere is no reason to leave.
    if (turnedHot && turnedHot != mMachineSku && Seat::player().mTutorialComplete)
        mNewHotMachineSku = turnedHot;

    const Value& own = jackpots[mMachineSku];
    // An answer without a usable amount for this machine leaves the display as it is.
    if (const double amount = own["amount"].toNumber(); !std::isnan(amount))
        updateJackpotValue(amount, own["isHot"].truthy());
    mJackpotUpdateTimer = 0;
    checkJackpotWinner(jackpots["winner"]);
}

void JackpotWatch::onSpinCreated(const Spin& spin) {
    // A negative amount means that the spin carries no jackpot figure.
    if (spin.jackpotAmount >= 0)
        updateJackpotValue(spin.jackpotAmount, spin.isMachineHot);
    checkJackpotWinner(spin.jackpotWinnerData);
}

void JackpotWatch::onJackpotWon(int amount) {
    if (mJackpotPopup) {
        // The amount must be set before the popup is opened. The cast throws if the factory made a
        // popup that is no IJackpotPopup.
        dynamic_cast<IJackpotPopup&>(*mJackpotPopup).setAmount(amount);
        MachineCues::openPopup(mOwner, mJackpotPopup, JACKPOT_POPUP_DELAY);
    }
    updateJackpotValue(0, false);
}

// Reads the record of the last server answer, not the display, which spins and wins change without
// touching the record.
std::optional<double> JackpotWatch::hotAmount() const {
    const Jackpot& own = mJackpots.get(mMachineSku);
    return own.isHot ? std::optional(own.amount) : std::nullopt;
}

std::optional<std::string> JackpotWatch::remember(const Value& jackpots) {
    std::optional<std::string> turnedHot;
    double largest = 0;
    for (const auto& [sku, entry] : jackpots.map()) {
        if (!findDef<MachineDefinition>(sku))
            continue;
        const Jackpot now{std::trunc(entry["amount"].toNumber(0)), entry["isHot"].truthy()};
        // Stores the new state and yields the old one in one step; a machine seen for the first
        // time counts as not hot before.
        const Jackpot before = std::exchange(mJackpots[sku], now);
        // If A turns hot at 500 and B at 900, B is reported. On a tie the first one stays, and an
        // amount of 0 is never reported.
        if (now.isHot && !before.isHot && now.amount > largest) {
            turnedHot = sku;
            largest = now.amount;
        }
    }
    return turnedHot;
}

void JackpotWatch::updateJackpotValue(double amount, bool isHot) {
    mJackpotNF->set(std::trunc(amount), true, SlotsEffectsConstants::NF_SET_LENGTH);
    mHotIcon->setVisible(isHot);
}

void JackpotWatch::showHotJackpotPopup(const std::string& machineSku) {
    if (const auto& makePopup = Factories::getInstance().hotJackpotPopup)
        MachineCues::openPopup(mOwner, makePopup(mOwner.messageCenter(), machineSku, mJackpots.get(machineSku).amount));
}

void JackpotWatch::checkJackpotWinner(const Value& winner) {
    // A reference, so the assignment below writes to the seat's state. The same winner can come
    // with several answers and spins, and an equal timestamp marks it as told already.
    double& announced = Seat::state().jackpotLastWinnerTimestamp;
    const double timestamp = winner["ts"].toNumber(0);
    if (!winner.isMap() || timestamp == announced)
        return;
    announced = timestamp;

    const auto notice = SlotsNotificationDataFactory::getIngameNotificationObject();
    notice->title = "";
    notice->text = CTextMng::getInstance().getText(TextIDs::TID_GEN_JACKPOT_OTHER_USER_POPUP_BODY, winner["name"]);
    // A winner without a picture is told of in words alone: the stand-in would stay, a bare square.
    if (const std::string picture = winner["profilePic"].toText(); !picture.empty()) {
        const auto portrait =
            PKDrawingUtils::fillRectImage(PORTRAIT_SIZE, PORTRAIT_SIZE, PORTRAIT_COLOR, PORTRAIT_ALPHA);
        CResourceMng::getInstance().getTextureExternal(picture, portrait);
        notice->image = portrait;
    }
    mOwner.send(SlotsNotificationTask::SLOTS_PUSH_NOTIFICATION_OPEN, notice);
}

} // namespace vespry
