/*
 * Passes questions about the player on to registered objects, and itself keeps the state of a
 * machine visit and the offset between server and device time. Most questions about profiles go
 * through profileMng(), which throws while no manager is registered. Those about the logged player
 * go through getProfilePlayer(), which gives null instead, so they can be asked before the login.
 */
#include "slots/flow/PersistenceFacade.h"

#include "core/tracking/IMetricsRouter.h"
#include "platform/Runtime.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfileMng.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/SettingsMng.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

double deviceTime() {
    return static_cast<double>(Runtime::current().clock().wallMs());
}

} // namespace

void PersistenceFacade::registerProfileMng(std::shared_ptr<ProfileMng> profileMng) {
    mProfileMng = std::move(profileMng);
}

void PersistenceFacade::unregisterProfileMng() {
    mProfileMng.reset();
}

void PersistenceFacade::registerExternalConnector(std::shared_ptr<IExternalConnector> connector) {
    mExternalConnector = std::move(connector);
}

void PersistenceFacade::registerMetrics(std::shared_ptr<IMetricsRouter> metrics) {
    mMetrics = std::move(metrics);
}

void PersistenceFacade::unregisterMetrics() {
    mMetrics.reset();
}

// The connector, the state of the machine visit and the time offset stay as they are. A second
// call changes nothing, since resetting an empty pointer has no effect.
void PersistenceFacade::destroy() {
    unregisterProfileMng();
    unregisterMetrics();
}

ProfilePlayer* PersistenceFacade::getProfilePlayer() const {
    return mProfileMng ? mProfileMng->getProfileLogged() : nullptr;
}

Profile* PersistenceFacade::getProfile() const {
    return getProfilePlayer();
}

// Unlike the overload without an id, this one throws when no manager is registered.
Profile* PersistenceFacade::getProfile(std::string_view id) const {
    return profileMng().getProfileById(id);
}

PersistenceFacade::Profiles PersistenceFacade::getProfiles(int type) const {
    return profileMng().getProfiles(type);
}

// Fetches the whole map by value just for its size, so a caller that needs the profiles as well
// should fetch them once and count those.
int PersistenceFacade::getProfilesCount(int type) const {
    return static_cast<int>(getProfiles(type).size());
}

void PersistenceFacade::changeProfileType(const std::string& id, int type) {
    profileMng().changeProfileType(id, type);
}

double PersistenceFacade::getNeighboursLastRefreshTimestamp() const {
    return profileMng().getNeighboursLastRefreshTimestamp();
}

int PersistenceFacade::getNeighboursCount() const {
    return profileMng().getNeighboursCount();
}

int PersistenceFacade::getAppFriendsCount() const {
    return profileMng().getAppFriendsCount();
}

int PersistenceFacade::getFriendsCount() const {
    return profileMng().getFriendsCount();
}

bool PersistenceFacade::getIsFan() const {
    return profileMng().getIsFan();
}

// Null has two meanings here: no player is logged in, or the player has no machine.
std::shared_ptr<const MachineDefinition> PersistenceFacade::getGame() const {
    const ProfilePlayer* player = getProfilePlayer();
    return player ? player->getGameDefinition() : nullptr;
}

void PersistenceFacade::setGame(std::shared_ptr<const MachineDefinition> machine) {
    ProfilePlayer* player = getProfilePlayer();
    // The machine is stored in the player's profile, so without a player there is nowhere to keep
    // it. Throwing makes a wrong order of calls show at once.
    if (!player)
        throw std::logic_error("A machine can't be chosen before the player is logged in.");
    player->setGameDefinition(std::move(machine));
}

// The facade drops its reference to the former state, so a raw pointer taken earlier from
// getMachinePersistance() must not be used after this call.
void PersistenceFacade::resetMachinePersistance() {
    mMachinePersistance = std::make_shared<MachinePersistence>();
}

std::optional<std::string> PersistenceFacade::getCRMUserID() const {
    return mMetrics ? mMetrics->getCRMUserID() : std::nullopt;
}

std::shared_ptr<const SettingsDef> PersistenceFacade::getSettings() const {
    return rules<SettingsMng>().get();
}

void PersistenceFacade::setQuality(bool high) {
    // SlotsFlow::extendedUpdate() can ask for low quality on every frame. The comparison lets only
    // a real change reach the setter, and before the login the request is dropped.
    if (ProfilePlayer* player = getProfilePlayer(); player && player->highQuality() != high)
        player->setHighQuality(high);
}

void PersistenceFacade::setServerLoginTime(double serverTime) {
    // With a server time of 5000 and a device time of 4200 the offset is 800, so at device time
    // 4300 getServerDate() gives 5100. A NaN would spread to every later date, so it counts as no
    // offset.
    mServerTimeOffset = std::isnan(serverTime) ? 0 : serverTime - deviceTime();
}

double PersistenceFacade::getServerDate() const {
    return deviceTime() + mServerTimeOffset;
}

ProfileMng& PersistenceFacade::profileMng() const {
    if (!mProfileMng)
        throw std::logic_error("No profile manager is registered.");
    return *mProfileMng;
}

} // namespace vespry
