/*
 * Runs one tutorial script in the lobby and shows a finger that demonstrates the swipe. The
 * constructor picks the script from the groups that the profile lists as run, and destroy() adds
 * this one to them. begin() comes once the canvas and the carousel's cards exist, and update()
 * passes time on to the script. The finger sits in the effects layer from construction to
 * destruction and is only shown or hidden in between.
 */
#include "slots/lobby/LobbyTutorial.h"

#include "core/display/CLayerMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "slots/controls/FingerDemo.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ITutorial.h"
#include "slots/flow/ITutorialVisuals.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/profile/ProfilePlayer.h"

#include <algorithm>

namespace vespry {

namespace {

constexpr char FIRST_LOBBY_GROUP[] = "tutorial_lobby";
constexpr char MACHINE_GROUP[] = "tutorial_sp";
constexpr char SECOND_LOBBY_GROUP[] = "tutorial_lobby_2";
// Dividing by 3.0 keeps the fraction: a master width of 1000 would give 333.33.
constexpr double SWIPE_WIDTH = Config::MASTER_WIDTH / 3.0;

} // namespace

LobbyTutorial::LobbyTutorial(NotifyReceiver& lobby) : mLobby(lobby) {
    const auto& groupsRun = Lobby::player().mTutorialCompletedGroups;
    // Only the machine's group decides: a player who has run the first lobby script but not the
    // machine's gets the first one again.
    const bool hasPlayed = std::ranges::find(groupsRun, MACHINE_GROUP) != groupsRun.end();
    mTutorial = Factories::getInstance().tutorialRunner(hasPlayed ? SECOND_LOBBY_GROUP : FIRST_LOBBY_GROUP);
    mTutorial->load();
    mTutorial->setMessageCenter(mLobby.messageCenter());

    mFingerDemo = create<FingerDemo>(CResourceMng::getInstance().getTexture("finger", ResourceConstants::GROUP_COMMON),
                                     SWIPE_WIDTH);
    mFingerDemo->setName("finger");
    mFingerDemo->setX(Lobby::SCREEN_CENTER.x);
    mFingerDemo->setY(Lobby::SCREEN_CENTER.y);
    mFingerDemo->setVisible(false);
    // It lies over the very cards that the player is asked to drag.
    mFingerDemo->setTouchable(false);
    sendFinger(true);
}

void LobbyTutorial::begin(const std::shared_ptr<Sprite>& canvas, const LobbyCarousel& carousel) {
    // The visuals are optional, so destroy() tests for them as well.
    if (const auto& factory = Factories::getInstance().tutorialVisuals)
        mTutorialVisuals = factory(mLobby.messageCenter(), canvas);
    // The first script pops the cards in one by one.
    if (mTutorial->getName() == FIRST_LOBBY_GROUP) {
        for (const DisplayObjectPtr& child : carousel.container().children())
            child->setScale(0);
    }
}

void LobbyTutorial::update(int dt) {
    mTutorial->update(dt);
}

void LobbyTutorial::showScrollDemo(bool visible) {
    mFingerDemo->setVisible(visible);
    if (visible)
        mFingerDemo->play();
    else
        mFingerDemo->stop();
}

void LobbyTutorial::trackMachineEntered() {
    mTutorial->sendTrackingNotification("4. Enter room");
}

void LobbyTutorial::destroy() {
    // Added without looking for an earlier entry; the constructor's search only asks whether a
    // name is present.
    Lobby::player().mTutorialCompletedGroups.push_back(mTutorial->getName());
    mTutorial->destroy();
    if (mTutorialVisuals)
        mTutorialVisuals->destroy();
    // The finger leaves its layer while it is still whole, and is disposed of afterwards.
    sendFinger(false);
    mFingerDemo->dispose();
}

void LobbyTutorial::sendFinger(bool add) {
    mLobby.send(add ? CNotificationTask::ADD_CHILD_IN_LAYER : CNotificationTask::REMOVE_CHILD_IN_LAYER,
                {{"layer", CLayerMng::LAYER_EFFECTS}, {"align", CLayerMng::CENTER}, {"displayObject", mFingerDemo}});
}

} // namespace vespry
