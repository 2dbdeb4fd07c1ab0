/*
 * Listens for the game's feats and passes them to the network as Open Graph actions. The
 * constructor binds a handler to each task. Each handler gathers its story's parameters, and all
 * of them end in `tell`, which takes the action and object from the rules. Player and machine are
 * read when the task arrives, not kept. The network is held by reference, so it has to outlive
 * this object.
 */
#include "slots/online/connector/OpenGraphStories.h"

#include "core/definitions/DefinitionMng.h"
#include "core/notification/CNotificationTask.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/connector/SlotsConnector.h"
#include "slots/online/network/ISlotsNetwork.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/OpenGraphDefinition.h"
#include "slots/rules/SettingsDef.h"

#include <fmt/core.h>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr int PICTURES_PER_FIGURE = 20;

// Dereferenced without a check, so a player profile has to exist by the time a story is told.
const ProfilePlayer& storyteller() {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

// The default argument is evaluated anew at each call, so it follows the player from machine to
// machine. With no machine the result is an empty value.
Value skuOfMachine(const ProfilePlayer::MachinePtr& machine = storyteller().getGameDefinition()) {
    return machine ? Value(machine->getSku()) : Value();
}

} // namespace

OpenGraphStories::OpenGraphStories(ISlotsNetwork& network, std::string environment)
    : mNetwork(network), mEnvironment(std::move(environment)) {
    on(POWERUP_USE, [this](const CNotificationData& data) { tell("usePowerUp", {{"powerupSku", data["sku"]}}); });
    on(SPIN_END_JACKPOT, [this](const CNotificationData& data) {
        tell("jackpot", {{"userName", storyteller().getPlayerFirstName()},
                         {"machineSku", skuOfMachine()},
                         {"prize", data["income"]}});
    });
    on(MINIGAME_BEGIN, [this] { tell("miniGame", {{"machineSku", skuOfMachine()}}); });
    on(SPIN_END, &OpenGraphStories::onSpinEnd);
    on(SPIN_SCORE_FIVE_IN_A_ROW, &OpenGraphStories::onFiveInARow);
    // This task's data is not read, so the machine is the one selected in the lobby. The early
    // unlock below names its machine itself.
    on(PROFILE_MACHINE_UNLOCKED, [this] {
        tell("unlockMachine", {{"machineSku", skuOfMachine(storyteller().getLobbySelectedMachine())}});
    });
    on(PROFILE_MACHINE_EARLY_UNLOCKED, [this](const CNotificationData& data) {
        tell("unlockMachine", {{"machineSku", data["machineSku"]}});
    });
}

// A story without a definition in the rules is dropped silently, so the rules decide which stories
// go out.
void OpenGraphStories::tell(std::string_view story, const ValueMap& parameters) {
    if (const auto definition = findDef<OpenGraphDefinition>(story))
        mNetwork.sendOpenGraphAction(definition->getAction(), definition->getObject(), parameters, mEnvironment);
}

void OpenGraphStories::onSpinEnd(const CNotificationData& data) {
    if (!SlotsConnector::isTutorialCompleted() || SlotsConnector::isRealMoneyMachine())
        return;
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    // The win as a multiple of the bet: an income of 500 on a bet of 20 gives 25. A multiple equal
    // to the threshold already counts as a big win.
    const double betsWon = data["income"].toNumber() / persistence.getMachinePersistance()->betCoins;
    if (betsWon >= persistence.getSettings()->getBigWinArea())
        tell("bigWin", {{"coins", data["income"]}});
}

void OpenGraphStories::onFiveInARow(const CNotificationData& data) {
    const int picture = Runtime::current().random().below(PICTURES_PER_FIGURE);
    // Only the figure is padded to two digits: figure 3 with picture 7 gives "03_7".
    tell("fiveRow", {{"userName", storyteller().getPlayerFirstName()},
                     {"machineSku", skuOfMachine()},
                     {"figureId", fmt::format("{:02}_{}", data["figure"].toInt(), picture)}});
}

} // namespace vespry
