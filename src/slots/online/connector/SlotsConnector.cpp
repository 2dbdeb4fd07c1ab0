/*
 * Holds what connectors share: checks on the current player and machine, a fixed opening spin, and
 * the delivery of profiles and feed tracking. The checks look at `PersistenceFacade` afresh on
 * each call and keep nothing. A delivered profile takes three routes: the reply queue, a task, and
 * the builder, which gets the customizer document.
 */
#include "slots/online/connector/SlotsConnector.h"

#include "base/Xml.h"
#include "core/builder/CBuilder.h"
#include "core/customizer/PKCustomizerMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/PKDebug.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry {

namespace {

/// The loading waits for the document, so a missing or broken one counts as empty.
XmlNode readCustomizer(const std::string& text) {
    try {
        // Empty text is no error and leaves no trace. Only text that fails to parse is logged
        // before it becomes an empty node.
        return text.empty() ? XmlNode() : Xml::parse(text, PKCustomizerMng::DATA_FILE);
    } catch (const XmlError& error) {
        PKDebug::trace(error.what(), PKDebug::TYPE_ERROR);
        return {};
    }
}

} // namespace

SlotsConnector::SlotsConnector() : CExternalConnector(SlotsComponentName::EXTERNAL_CONNECTOR_ONLINE) {}

bool SlotsConnector::isTutorialMode() {
    const MachinePersistence* visit = PersistenceFacade::getInstance().getMachinePersistance();
    return visit && visit->getTutorialMode();
}

bool SlotsConnector::isTutorialCompleted() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    return player && player->mTutorialComplete;
}

// Goes by the current game's definition, whereas the tutorial mode above goes by the machine's
// persistence.
bool SlotsConnector::isRealMoneyMachine() {
    const auto machine = PersistenceFacade::getInstance().getGame();
    return machine && machine->isBetable();
}

ValueMap SlotsConnector::fixedZeroSpin() {
    return {{"prizes", ValueList{}},
            {"debug_idSpin", 121343},
            {"row0", "11,7,2,10,5"},
            {"debug_freeSpins", 0},
            {"wilds", "-1,1,-1,-1,-1"}};
}

void SlotsConnector::deliverProfile(const Value& profile) {
    // Parked before it is announced, so that a receiver that turns to the queue on hearing the
    // task finds the profile there.
    pushQueuedMessage(PROFILE, profile);
    send(SlotsNotificationTask::SERVER_PROFILE_RECEIVED, {{"data", profile}});
    // Runs for every profile, even one without a customizer, because the loading waits for this
    // file to be set.
    CBuilder::getInstance().setFile(PKCustomizerMng::DATA_FILE, readCustomizer(profile["customizer"].toText()));
}

void SlotsConnector::trackFeedSent(std::string_view product) {
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_SOCIAL;
    event->event = PKMetricsConstants::EVENT_FEED;
    event->label = PKMetricsConstants::LABEL_SENT;
    event->product = product;
    // Each feed counts as one. Only the product differs from call to call.
    event->params().set("value", 1);
    send(CNotificationTask::TRACK, event);
}

} // namespace vespry
