/*
 * Builds a game in which the real slot machine runs against answers that the test supplies. The
 * constructor goes through the lobby into the machine and sets a bet, after which `play` makes a
 * whole spin out of `startSpin`, `answer` and a wait for the end. `drawnLines` and `cues` condense
 * the recorded tasks into short strings that a test can compare at once.
 */
#include "ScriptedMachine.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "slots/machine/SlotsMachineScreen.h"
#include "slots/online/BetableMng.h"
#include "slots/rules/PowerupDefinition.h"

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

class AuthorizedBetable : public BetableMng {
public:
    // Authorized from the start, so that a real-money machine can be played without a login.
    AuthorizedBetable() { mIsAuthorized = true; }
};

void wireMachineAlone(GameDriver&) {
    Factories& factories = Factories::getInstance();
    factories.machineScreen = creates<SlotsMachineScreen>;
    factories.betableMng = creates<AuthorizedBetable>;
    factories.minigames = {};
    factories.tutorialRunner = nullptr;
    // Drops the further arguments and looks `levelUpPopup` up at the time of the call, so a later
    // replacement of that factory counts here too.
    factories.freeSpinsPopup = [&factories](CMessageCenter* center, const auto&...) {
        return factories.levelUpPopup(center);
    };
    factories.rateUsPopup = factories.machineUnlockedPopup;
}

} // namespace

ScriptedMachine::ScriptedMachine(const Options& options)
    : StubGame({.prepare = wireMachineAlone}), MachineSeat(static_cast<GameDriver&>(*this)) {
    enterLobby();
    // The opening reply has to be in place before the machine is entered. `beforeEntering` comes
    // between the two, while factories and rules can still be changed for the machine.
    connector().replies["zero"] = {object(options.opening)};
    if (options.beforeEntering)
        options.beforeEntering(*this);
    enterMachine(options.sku);
    setBet("bet_0", 10);
    step();
}

Value ScriptedMachine::object(std::string_view members) {
    return Json::parse("{" + std::string(members) + "}").value();
}

void ScriptedMachine::answer(const Value& data) {
    send(SERVER_NEXT_SPIN, {{"data", data}});
}

Value ScriptedMachine::play(std::string_view members) {
    startSpin();
    return finish(members);
}

Value ScriptedMachine::finish(std::string_view members) {
    Value spin = object(members);
    // Fills in only a missing `row0`; the other members stay as the test gave them.
    if (!spin.has("row0"))
        spin.set("row0", object(STOPS)["row0"]);
    answer(spin);
    return waitForSpinEnd();
}

void ScriptedMachine::usePowerup(std::string_view sku) {
    // Set before the message goes out, so that listeners find the power-up in the visit.
    visit().currentPowerup = findDef<PowerupDefinition>(sku);
    send(POWERUP_USE, {{"sku", sku}});
}

void ScriptedMachine::endPowerup() {
    visit().currentPowerup = nullptr;
    send(POWERUP_END);
}

std::string ScriptedMachine::drawnLines() {
    std::vector<std::string> requests;
    for (const Value& request : tasks().payloads(DRAW_LINES)) {
        // An animated request for betline5_0 and betline5_1 becomes "0+1*" once the prefix is
        // removed at the end.
        const auto lines = join(PayloadValue::to<std::vector<std::string>>(request["lines"]), "+");
        requests.push_back(request["action"].toText() == "delete" ? "-"
                                                                  : lines + (request["animated"].truthy() ? "*" : ""));
    }
    return replaceAll(join(requests, " "), "betline5_", "");
}

std::string ScriptedMachine::cues(Task task) {
    std::vector<std::string> names;
    for (const Value& request : tasks().payloads(task))
        names.push_back(request[request.has("soundName") ? "soundName" : "type"].toText());
    return join(names, " ");
}

} // namespace vespry
