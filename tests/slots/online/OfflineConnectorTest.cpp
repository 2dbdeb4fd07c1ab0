/*
 * Checks how the game gets on without a server, with spins, powerups, jackpots, purchases and
 * friends answered on the spot. Requests go in as tasks. Answers come back as tasks that the
 * driver records, or as messages parked in the connector, which takeParkedJson fetches.
 * localJackpots reads the jackpots straight from the list of spins, so that the lobby's meters can
 * be compared with their source. The last test covers the partner services, whose switches are set
 * while the game is being prepared.
 */
#include "ScreenlessGame.h"
#include "base/Json.h"
#include "base/Xml.h"
#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/net/CTapjoyManager.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKStringUtils.h"
#include "slots/flow/GameConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/online/BetableMngImpl.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/ScratchCardTokenDefinition.h"
#include "support/LogCapture.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineSeat.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

// Takes the message out of the connector's queue and parses its text. The request that parks it
// must have been sent before.
Value takeParkedJson(const char* key) {
    return Json::parse(PersistenceFacade::getInstance().getExternalConnector()->popQueuedMessage(key).value().toText())
        .value();
}

TEST(OfflineConnector, MachinesAreAnsweredFromTheLocalDataOneResponseAFrame) {
    ScreenlessGame game({.offline = true});
    game.enterMachine("000");
    game.send(SPIN_ZERO);
    EXPECT_EQ(takeParkedJson("zero")["powup"], "powerup_01");

    const auto spin = [&] { game.send(SPIN_START, {{"bet", "bet_0"}, {"freespin", true}}); };
    spin();
    spin();
    game.send(POWERUP_USE, {});
    // Three requests are waiting, and each step answers one. The counts of spins seen before the
    // steps are therefore 0, 1 and 2. The third step answers the powerup, so its confirmation is
    // still missing in every round and is read only after the loop.
    for (const int answered : {0, 1, 2}) {
        EXPECT_EQ(game.tasks().count(SERVER_NEXT_SPIN), answered);
        EXPECT_EQ(game.tasks().count(POWERUP_CONFIRM), 0);
        game.step();
    }
    // The task carries just the word "content" here, not the answer itself.
    EXPECT_EQ(game.tasks().last(SERVER_NEXT_SPIN)["data"], "content");
    EXPECT_EQ(game.tasks().last(POWERUP_CONFIRM)["data"], "content");

    PersistenceFacade::getInstance().getMachinePersistance()->setTutorialMode(true);
    spin();
    // In tutorial mode the spin brings no SERVER_NEXT_SPIN: after two more frames the count is
    // still the 2 from before.
    game.step(2);
    EXPECT_EQ(game.tasks().count(SERVER_NEXT_SPIN), 2);

    // What the meters show is checked against the local spins below.
    game.send(SERVER_JACKPOT_REQUEST, {});
    // A request that names no machine is answered for all of them, in a task. One that names a
    // machine, as below, is answered for that machine alone, and the answer is parked under
    // "jackpot".
    const Value all = game.tasks().last(SERVER_JACKPOT_RECEIVED)["data"];
    EXPECT_EQ(all.map().size(), rules<MachineDefinitionMng>().getDefs().size());
    EXPECT_GT(all["001"]["amount"].toNumber(), 0);
    EXPECT_EQ(all["001"]["amount"], all["000"]["amount"]) << "one list of spins pays on every machine";
    EXPECT_TRUE(all["001"]["isHot"].truthy());
    EXPECT_EQ(all["000"]["isHot"], false);
    game.send(SERVER_JACKPOT_REQUEST, {{"machine", "002"}});
    const Value one = takeParkedJson("jackpot");
    EXPECT_EQ(one.map().size(), 1u);
    EXPECT_EQ(one["002"]["amount"], all["002"]["amount"]) << "no meter grows past what the spins pay";
}

/// What the jackpot spins of the local list pay, in file order.
std::vector<double> localJackpots() {
    std::vector<double> jackpots;
    const XmlNode list = CResourceMng::getInstance().getXML("spins", ResourceConstants::GROUP_USERDATA);
    for (const XmlNode* game : list.childrenNamed("Game")) {
        for (const XmlNode* element : game->childrenNamed("Spin")) {
            // Each spin is JSON written as the text of its XML element.
            const Value spin = Json::parse(element->text).value();
            if (!spin["jackpotWin"].truthy())
                continue;
            // A jackpot spin is worth the sum of its prizes: two prizes of 500 and 200 would count
            // as 700.
            double won = 0;
            for (const Value& prize : spin["prizes"].list())
                won += prize["prize"].toNumber();
            jackpots.push_back(won);
        }
    }
    return jackpots;
}

TEST(OfflinePlay, EveryMeterOfTheLobbyShowsWhatTheLocalJackpotSpinsPay) {
    GameDriver game(LobbyWalk::skippingGreetings({.offline = true}));
    game.enterLobby();
    game.send(SERVER_JACKPOT_REQUEST, {});
    game.wait(1);
    const std::vector<double> jackpots = localJackpots();
    // With an empty list the loop below would compare nothing and pass.
    ASSERT_FALSE(jackpots.empty()) << "offline play shows no jackpot being won";
    for (const auto& machine : rules<MachineDefinitionMng>().getDefs()) {
        const std::string meter = machine->getSku() + "/text_jackpot_value";
        // Machines whose meter is not on the screen are left out.
        if (!game.isShown(meter))
            continue;
        // The one meter is compared with every jackpot in the list, so the test also fails once
        // the list holds jackpots of different sizes.
        for (const double jackpot : jackpots)
            EXPECT_EQ(game.text(meter), PKStringUtils::numberFormat(jackpot)) << machine->getSku();
    }
}

TEST(OfflinePlay, TheJackpotSpinPaysWhatTheMachinesMeterShows) {
    // The lobby's first machine, and its third, whose meter stood at three times the first's.
    for (const char* sku : {"000", "006"}) {
        GameDriver game(LobbyWalk::skippingGreetings({.offline = true}));
        game.enterMachine(sku);
        MachineSeat seat(game);
        seat.setBet("bet_0", 10);
        game.send(SERVER_JACKPOT_REQUEST, {});
        game.wait(1);
        // Read before the spin, as the figure that the player is promised.
        const double meter = game.get<CNumberField>("text_jackpot_value")->get();
        // The first spin of a fresh game has to be the jackpot, which is why each machine gets a
        // game of its own.
        seat.startSpin();
        const Value end = seat.waitForSpinEnd();
        ASSERT_EQ(game.tasks().count(SPIN_END_JACKPOT), 1) << sku;
        // The whole income is compared, so anything paid on top of the jackpot fails as well.
        EXPECT_EQ(end["income"].toNumber(), meter) << sku;
    }
}

TEST(OfflineConnector, ShopCardsAndFriendsAreMadeUp) {
    ScreenlessGame game({.offline = true});
    game.enterLobby();
    game.wait(1);
    EXPECT_TRUE(game.player().isFriendInGiftWhitelist("bruno", GameConstants::GIFT_MISTERY_GIFT_SKU));
    EXPECT_FALSE(game.player().isFriendInGiftWhitelist("hugo", GameConstants::GIFT_MISTERY_GIFT_SKU));

    const auto transaction = create<CTransaction>();
    transaction->type = CTransaction::TYPE_ITEM;
    transaction->productSku = "powerup_pack_01";
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID, {{"transaction", transaction}});
    // The SKU is changed in the transaction itself on the way: "powerup_pack_01" gets an
    // underscore and more behind it, and the confirmation carries that longer form.
    EXPECT_EQ(game.waitForTask(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM)["data"], transaction->productSku);
    EXPECT_THAT(transaction->productSku, testing::StartsWith("powerup_pack_01_"));

    // The purchase above may have changed the total, so the card's two powerups are measured as a
    // difference.
    const int powerups = game.player().getPowerupsTotal();
    game.send(SERVER_SCRATCHCARD_CONSUME_REQUEST,
              {{"cardDef", findDef<ScratchCardDefinition>("scratchCard_Paid")},
               {"prizedToken", findDef<ScratchCardTokenDefinition>("token_paid_powerups")}});
    EXPECT_EQ(game.player().getPowerupsTotal(), powerups + 2);

    game.waitForTask(BROWSER_UNREAD_MESSAGES_RESPONSE);
    // Clearing the record just after an answer makes the count cover the next 11 seconds alone, in
    // which two more answers must come.
    game.tasks().clear();
    game.wait(11);
    EXPECT_EQ(game.tasks().count(BROWSER_UNREAD_MESSAGES_RESPONSE), 2);

    game.pressKey('G');
    EXPECT_TRUE(game.tasks().last(SERVER_LOG_OUT_RESPONSE)["text"].truthy());
}

TEST(PartnerServices, TheOfferWallStartsOnlyWhenSwitchedOnAndNobodyMayPlayForRealMoney) {
    for (const bool switchedOn : {false, true}) {
        // Stands before the game, so that it also catches what is logged while the game starts.
        const LogCapture log;
        ScreenlessGame game({.offline = true, .prepare = [&](GameDriver&) {
                                 Config::USE_TAPJOY = Config::USE_BETABLE = switchedOn;
                                 Config::APP_SIG_TAPJOY = "the-secret";
                             }});
        game.waitForState(SlotsFlow::STATE_LOGIN);
        CTapjoyManager::getInstance().ShowInterstitial();
        EXPECT_EQ(log.contains("offer wall: connected"), switchedOn);
        EXPECT_EQ(log.contains("offer wall: an advertisement"), switchedOn);
        // The signature set above must not turn up in the log, whether the offer wall connects or
        // not.
        EXPECT_FALSE(log.contains("the-secret"));

        game.send(AUTHORIZE_BETABLE);
        // Both switches have the same value, so the second round shows that real-money play stays
        // closed even when it is switched on. The implementation cannot be created in either
        // round.
        EXPECT_FALSE(BetableMng::getInstance()->checkIsApplicableForBetable());
        EXPECT_FALSE(BetableMng::getInstance()->isAuthorized());
        EXPECT_THROW(create<BetableMngImpl>(), std::logic_error);
    }
}

} // namespace
} // namespace vespry
