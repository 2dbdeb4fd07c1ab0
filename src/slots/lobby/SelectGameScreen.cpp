/*
 * Offers two buttons and turns a press on either into notifications that lead to the menu. The
 * canvas is built in a first step and the buttons, banner and texts in a second one. Both presses
 * end in enterLobby() with a different service; the real-money one first reports a tracking event
 * and may end the tutorial.
 */
#include "slots/lobby/SelectGameScreen.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/lobby/Backdrop.h"
#include "slots/lobby/LobbyShared.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;

SelectGameScreen::SelectGameScreen() : CDrawable(SlotsComponentName::SELECT_GAME_SCREEN) {}

TokenList SelectGameScreen::getTokenList() {
    TokenList steps;
    // Ordered after the profile manager, since a press on the real-money button reads the player's
    // data.
    steps.add<CResourceToken>().after(CComponentName::PROFILE_MNG).then([this] { buildCanvas(); });
    steps.add().then([this] { buildChoice(); });
    return steps;
}

void SelectGameScreen::buildCanvas() {
    mComposer = std::make_unique<CLayoutComposer>("SelectGameScreen", ResourceConstants::GROUP_SELECT_GAME);
    mCanvas = create<Sprite>();
    // Added ahead of everything in buildChoice(), so the backdrop lies beneath it.
    mCanvas->addChild(Backdrop::createImage());
}

void SelectGameScreen::buildChoice() {
    const CTextMng& texts = CTextMng::getInstance();
    const auto forFun = [this] { enterLobby(MachineDefinition::SERVICE_SLOTS); };
    const auto forReal = [this] { onPlayForReal(); };
    addButton("play_for_fun", forFun, "", "txt_fun", texts.getText(TID_VESPRY_BETABLE_PLAY_FOR_FUN_BUTTON));
    addButton("play_for_real", forReal, "", "txt_real", texts.getText(TID_VESPRY_BETABLE_PLAY_FOR_REAL_BUTTON));
    addImage("welcome_banner");
    addTextField("txt_welcome", texts.getText(TID_VESPRY_BETABLE_WELCOME_TITLE));
    addTextField("txt_question", texts.getText(TID_VESPRY_BETABLE_WELCOME_BODY));
}

void SelectGameScreen::onPlayForReal() {
    // The event is filled and sent first, so its label describes the player as they were at the
    // press, before the tutorial ends or the service changes.
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_GAME;
    event->event = GameMetricsConstants::EVENT_RMG_START;
    event->label = Lobby::realMoneyPlayerLabel();
    send(TRACK, event);

    // Only the real-money choice cuts an unfinished tutorial short; playing for fun leaves it as
    // it is.
    if (!Lobby::player().mTutorialComplete)
        send(TUTORIAL_END);
    enterLobby(MachineDefinition::SERVICE_BETABLE);
}

void SelectGameScreen::enterLobby(const char* service) {
    // The service goes out before the state change, so the choice has been announced by the time
    // the menu is asked for.
    send(FLOW_SELECT_SERVICE, {{"service", service}});
    send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
}

} // namespace vespry
