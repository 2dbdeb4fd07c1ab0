/*
 * Moves the game between its screens by adding, enabling and removing children of the flow and by
 * loading and unloading resource groups. addPermanentComponents() has to run first, because the
 * transitions enable many of its children by name. change() then picks the function for a pair of
 * states, and these functions share the smaller load and unload steps further down. reloadRules()
 * works across the states: it swaps the rule managers and sets mPlayerStale, which the way from a
 * machine to the lobby reads before change() clears it.
 */
#include "slots/flow/FlowContents.h"

#include "base/Strings.h"
#include "core/builder/CBuilder.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/config/StartParameters.h"
#include "core/customizer/PKCustomizerMng.h"
#include "core/definitions/CDefinitionMng.h"
#include "core/definitions/CRulesFacade.h"
#include "core/popup/CPopupMng.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CDebugMng.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/Factories.h"
#include "slots/flow/FlowResources.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/flow/SlotsSoundBox.h"
#include "slots/profile/ProfileMng.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/RulesManagers.h"

#include <initializer_list>
#include <stdexcept>

namespace vespry {

using namespace SlotsComponentName;
using namespace FlowResources;
using CComponentName::CUSTOMIZER_MNG;
using CComponentName::PROFILE_MNG;

namespace {

const Factories& factories() {
    return Factories::getInstance();
}

PersistenceFacade& persistence() {
    return PersistenceFacade::getInstance();
}

// Entering and leaving a machine both go through here, so the persistence must still hold the
// machine while it is being unloaded. Without one this throws instead of returning null, which is
// why the callers dereference the result unchecked.
std::shared_ptr<const MachineDefinition> currentMachine() {
    auto machine = persistence().getGame();
    if (!machine)
        throw std::logic_error("A machine must be chosen before it is entered.");
    return machine;
}

void enableAll(CApplication& flow, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        flow.enableComponentByName(name);
}

// Both ways out of STATE_INIT call this before their first load(), so it works on texts embedded
// in the program. The language is the part of the locale before the first underscore, in capitals:
// "pt_BR" splits into "pt" and "BR" and sets "PT".
void chooseLanguage() {
    CTextMng::getInstance().setLoadingXML(EmbeddedAssets::xml(EmbeddedAssets::LoadingTexts), "EN");
    CTextMng::getInstance().langSetLang(toUpper(split(flashVars().get("locale").toText(), "_").front()));
}

} // namespace

void FlowContents::addPermanentComponents() {
    mFlow.addChildren(create<CDebugMng>());
    mFlow.addChildren(create<CPopupMng>());
    add(factories().ingameNotificationsMng);
    add(factories().devicePushNotificationMng);
    mFlow.addChildren(create<SlotsSoundBox>());
    add(factories().effectsMng);
    add(factories().betableMng);
    add(factories().screenLock);
    add(factories().warningPopupController);
    // The manager is a singleton, so the flow gets a shared pointer to that very instance. Code
    // that calls getInstance() and code that asks the flow for the child see the same state.
    mFlow.addChildren(sharedFrom(&PKCustomizerMng::getInstance()));
    addRulesMngs();
    // The same object goes to two places, the flow's children and the persistence facade.
    // renewProfile() has to keep both in step when it replaces the manager.
    const auto profileMng = create<ProfileMng>();
    mFlow.addChildren(profileMng);
    persistence().registerProfileMng(profileMng);
    add(factories().purchaseService);
}

// Staying in a state is a way like any other and needs its own row: lobby to lobby has one, while
// change(STATE_GAME, STATE_GAME) finds none and throws.
void FlowContents::change(int from, int to) {
    struct Transition {
        int from;
        int to;
        void (FlowContents::*run)();
    };
    static constexpr Transition TRANSITIONS[] = {
        {SlotsFlow::STATE_INIT, SlotsFlow::STATE_LOGIN, &FlowContents::initToLoginTransition},
        {SlotsFlow::STATE_INIT, SlotsFlow::STATE_MENU, &FlowContents::initToLobbyTransition},
        {SlotsFlow::STATE_LOGIN, SlotsFlow::STATE_MENU, &FlowContents::loginToLobbyTransition},
        {SlotsFlow::STATE_LOGIN, SlotsFlow::STATE_CHOOSE_GAME_MODE, &FlowContents::loginToChooseGameModeTransition},
        {SlotsFlow::STATE_CHOOSE_GAME_MODE, SlotsFlow::STATE_MENU, &FlowContents::chooseGameModeToLobbyTransition},
        {SlotsFlow::STATE_MENU, SlotsFlow::STATE_MENU, &FlowContents::lobbyToLobbyTransition},
        {SlotsFlow::STATE_MENU, SlotsFlow::STATE_GAME, &FlowContents::lobbyToGameTransition},
        {SlotsFlow::STATE_GAME, SlotsFlow::STATE_MENU, &FlowContents::gameToLobbyTransition},
    };
    for (const Transition& transition : TRANSITIONS) {
        if (transition.from == from && transition.to == to) {
            (this->*transition.run)();
            // Cleared only after the transition has run, since gameToLobbyTransition() reads it.
            // If the transition throws, the flag stays set.
            mPlayerStale = false;
            return;
        }
    }
    throw std::logic_error("Changing state of the flow with no loading function associated");
}

void FlowContents::reloadRules() {
    CResourceMng::getInstance().loadAssetsTable();
    // Copied before the managers go, because their successors arrive disabled. With the popup
    // manager and MACHINE_DEF_MNG enabled, both names are in the list; after the swap only
    // MACHINE_DEF_MNG is off and is enabled again, while the popup manager is skipped. A manager
    // that was not enabled yet stays off.
    const std::vector<std::string> enabled = mFlow.enabledComponentNames();
    deleteRulesMngs();
    addRulesMngs();
    for (const std::string& name : enabled) {
        if (!mFlow.isComponentEnabled(name))
            mFlow.enableComponentByName(name);
    }
    // The transitions that load these two sets start from STATE_INIT or the login. A game already
    // in the lobby or on a machine does not pass there again, so the sets are requested here.
    load(essential());
    load(common());
    mPlayerStale = true;
}

// common() and the lobby's components are left to the two ways out of the login. The connector is
// made here, through enableLoginComponents(), so those ways must not call it again, or a second
// connector would be added.
void FlowContents::initToLoginTransition() {
    chooseLanguage();
    load(essential());
    enableLoginComponents();
    CBuilder::getInstance().build(CTextMng::getInstance());
    addAndEnable(factories().loginScreen);
}

// Does in one go what the login way spreads over initToLoginTransition() and
// loginToLobbyTransition(), so a change to what either of them sets up usually concerns this one
// too.
void FlowContents::initToLobbyTransition() {
    chooseLanguage();
    load(essential());
    load(common());
    enableLoginComponents();
    enableLobbyComponents();
    CBuilder::getInstance().build(CTextMng::getInstance());
    loadLobby();
}

void FlowContents::loginToLobbyTransition() {
    mFlow.removeComponent(LOGIN_SCREEN);
    load(common());
    enableLobbyComponents();
    loadLobby();
}

// Loads common() already, which is why chooseGameModeToLobbyTransition() does not ask for it.
void FlowContents::loginToChooseGameModeTransition() {
    mFlow.removeComponent(LOGIN_SCREEN);
    load(gameModeChoice());
    load(common());
    enableAll(mFlow, {POWERUP_PACK_DEF_MNG, LEVEL_DEF_MNG, PROFILE_MNG, CUSTOMIZER_MNG});
    addAndEnable(factories().selectGameScreen);
}

void FlowContents::chooseGameModeToLobbyTransition() {
    mFlow.removeComponent(SELECT_GAME_SCREEN);
    unload(gameModeChoice());
    enableLobbyComponents();
    loadLobby();
}

void FlowContents::renewProfile() {
    // Offline the player that the game holds is the only record of what was played: the local start file would
    // take it all back.
    if (!Config::COMMUNICATION_WITH_SERVER)
        return;
    // This refers to the child that is about to be removed, so its players are moved out and its
    // build is undone before removeComponent(). The cast throws std::bad_cast if the child of that
    // name has another type.
    auto& former = dynamic_cast<ProfileMng&>(*mFlow.getChildren(PROFILE_MNG));
    // The player stays in the game while its answer is on its way, for the popups still open over the loading, and
    // for what only this device knows of it, which the answer of its account adds to.
    ProfileMng::Players players = former.releasePlayers();
    CBuilder::getInstance().unbuild(former);
    mFlow.removeComponent(PROFILE_MNG);
    persistence().unregisterProfileMng();

    // Added only when the former manager has left, since both bear the name PROFILE_MNG and the
    // call that enables it goes by name.
    const auto profileMng = create<ProfileMng>(std::move(players));
    mFlow.addChildren(profileMng);
    mFlow.enableComponentByName(PROFILE_MNG);
    persistence().registerProfileMng(profileMng);
}

void FlowContents::lobbyToLobbyTransition() {
    unloadLobby();
    renewProfile();
    loadLobby();
}

// The lobby has to go first: its HUD and the machine's are both addressed by the name HUD, so
// loading the machine earlier would leave two children under one name.
void FlowContents::lobbyToGameTransition() {
    unloadLobby();
    loadSlotsMachine();
}

void FlowContents::gameToLobbyTransition() {
    unloadSlotsMachine();
    // The lobby reads the player anew when it is entered again after a reload or a login, and so must a machine that
    // is left for it: the lost session may have booked what the player never heard of, or lost what the player saw.
    if (mPlayerStale)
        renewProfile();
    loadLobby();
}

void FlowContents::enableLoginComponents() {
    createExternalConnector();
    mFlow.enableComponentByName(CComponentName::DEBUG_MNG);
    mFlow.enableComponentByName(CComponentName::POPUP_MNG, {.background = true, .whenPaused = true});
    enableAll(mFlow, {DEVICE_PUSH_NOTIFICATION_MNG, SETTINGS, BETABLE_MNG});
}

void FlowContents::enableLobbyComponents() {
    mFlow.enableComponentByName(PROFILE_MNG, {.whenPaused = true});
    enableAll(mFlow, {CComponentName::SOUND_MNG, SCREEN_LOCK, CComponentName::INGAME_NOTIFICATIONS_MNG,
                      CComponentName::PURCHASE_SERVICE, EFFECT_MNG});
    enableAll(mFlow, {LINE_DEF_MNG, PRIZE_DEF_MNG, REEL_DEF_MNG, BET_DEF_MNG, MECHANIC_DEF_MNG, MACHINE_DEF_MNG,
                      POWERUP_DEF_MNG, GIFT_DEF_MNG, LEVEL_DEF_MNG, FEED_DEF_MNG, FEATURE_DEF_MNG,
                      PROMOTION_PACK_DEF_MNG, WARNING_POPUP_CONTROLLER});
    if (Config::USE_OPEN_GRAPH_NOTIFICATIONS)
        mFlow.enableComponentByName(OPENGRAPH_DEF_MNG);
    enableAll(mFlow,
              {COIN_DEF_MNG, POWERUP_PACK_DEF_MNG, POWERUP_PACK_ITEM_DEF_MNG, MACHINE_SALES_DEF_MNG, TUTORIAL_DEF_MNG,
               CUSTOMIZER_MNG, SCRATCH_CARD_TOKEN_DEF_MNG, SCRATCH_CARD_DEF_MNG, SCRATCH_CARD_SALE_DEF_MNG});
}

void FlowContents::createExternalConnector() {
    // Either flag is enough for the online connector; the offline one is made only when both are
    // off.
    const bool online = Config::ONLINE_GAMEPLAY_MODE || Config::COMMUNICATION_WITH_SERVER;
    const auto connector = add(online ? factories().connectorOnline : factories().connectorOffline);
    // The factory yields a plain component, so the connector interface is reached by a dynamic
    // cast. An empty factory, or a component without that interface, registers null.
    persistence().registerExternalConnector(std::dynamic_pointer_cast<IExternalConnector>(connector));
    // The offline connector is enabled by this name as well, so it has to bear it too.
    mFlow.enableComponentByName(EXTERNAL_CONNECTOR_ONLINE, {.background = true});
}

void FlowContents::loadLobby() {
    load(lobby());
    addAndEnable(factories().screens.SCREEN_LOBBY);
    addAndEnable(factories().screens.HUD_LOBBY);
}

// Gives up lobbyOnly(), not the lobby() set that loadLobby() asked for. A group added to one of
// the two sets needs a decision about the other.
void FlowContents::unloadLobby() {
    unload(lobbyOnly());
    mFlow.removeComponent(LOBBY_SCREEN);
    mFlow.removeComponent(HUD);
}

void FlowContents::loadSlotsMachine() {
    const auto definition = currentMachine();
    load(machine(*definition));
    addAndEnable(factories().machineScreen);
    // Only added at this point. The HUD is enabled after resetMachinePersistance(), whereas
    // addAndEnable() would start it before the reset.
    add(definition->isBetable() ? factories().screens.HUD_SP_BETABLE : factories().screens.HUD_SP);
    persistence().resetMachinePersistance();
    mFlow.enableComponentByName(HUD);
}

void FlowContents::unloadSlotsMachine() {
    unload(machine(*currentMachine()));
    mFlow.removeComponent(HUD);
    mFlow.removeComponent(SLOT_MACHINE_SCREEN);
}

void FlowContents::addRulesMngs() {
    for (const std::shared_ptr<CDefinitionMng>& manager : createRulesManagers()) {
        mFlow.addChildren(manager);
        CRulesFacade::getInstance().registerMng(*manager);
    }
}

// Finds the managers by type, not by name. A CDefinitionMng added anywhere else than in
// addRulesMngs() would be removed here too, and reloadRules() would not make it again.
void FlowContents::deleteRulesMngs() {
    mFlow.getChildrens().forEach([this](CComponent& child) {
        auto* manager = dynamic_cast<CDefinitionMng*>(&child);
        if (!manager)
            return;
        // Its successor must wait for the new files, not build from the stored ones.
        for (const std::string& file : manager->getDependencyList())
            CBuilder::getInstance().removeFile(file);
        // Done while the manager surely exists: removeComponent() may drop the last reference to
        // it.
        CRulesFacade::getInstance().unregister(*manager);
        mFlow.removeComponent(manager->getName());
    });
}

std::shared_ptr<CComponent> FlowContents::add(const ComponentFactory& factory) {
    if (!factory)
        return nullptr;
    auto component = factory();
    mFlow.addChildren(component);
    return component;
}

// Uses the name that the component gives itself, so callers need no constant. An empty factory
// adds and enables nothing.
void FlowContents::addAndEnable(const ComponentFactory& factory) {
    if (const auto component = add(factory))
        mFlow.enableComponentByName(component->getName());
}

} // namespace vespry
