#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "core/net/IExternalConnector.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class IMetricsRouter;
class MachineDefinition;
class MachinePersistence;
class Profile;
class ProfileMng;
class ProfilePlayer;
class SettingsDef;

/// The one way to the player's state: profiles, the machine being played, the connector, the settings and the date.
/// It only holds what the flow registers and forwards questions to it.
class PersistenceFacade : public Singleton<PersistenceFacade> {
public:
    using Profiles = OrderedMap<std::shared_ptr<Profile>>;

    void registerProfileMng(std::shared_ptr<ProfileMng> profileMng);
    void unregisterProfileMng();
    void registerExternalConnector(std::shared_ptr<IExternalConnector> connector);
    void registerMetrics(std::shared_ptr<IMetricsRouter> metrics);
    void unregisterMetrics();
    void destroy();

    /// The logged player's profile; null before it is built.
    ProfilePlayer* getProfilePlayer() const;
    Profile* getProfile() const;
    Profile* getProfile(std::string_view id) const;
    /// By id. `type` is a profile type; the default one holds all profiles.
    Profiles getProfiles(int type = 0) const;
    int getProfilesCount(int type = 0) const;
    void changeProfileType(const std::string& id, int type);
    double getNeighboursLastRefreshTimestamp() const;
    int getNeighboursCount() const;
    int getAppFriendsCount() const;
    int getFriendsCount() const;
    bool getIsFan() const;

    /// The machine that the player has entered, or null.
    std::shared_ptr<const MachineDefinition> getGame() const;
    void setGame(std::shared_ptr<const MachineDefinition> machine);
    void resetMachinePersistance();
    /// The state of the current or last visit to a machine; null before the first.
    MachinePersistence* getMachinePersistance() const { return mMachinePersistance.get(); }

    IExternalConnector* getExternalConnector() const { return mExternalConnector.get(); }
    std::optional<std::string> getCRMUserID() const;
    std::shared_ptr<const SettingsDef> getSettings() const;
    void setQuality(bool high);

    /// Times are milliseconds since 1970.
    void setServerLoginTime(double serverTime);
    double getServerDate() const;

private:
    friend class Singleton<PersistenceFacade>;
    PersistenceFacade() = default;

    ProfileMng& profileMng() const;

    std::shared_ptr<ProfileMng> mProfileMng;
    std::shared_ptr<IExternalConnector> mExternalConnector;
    std::shared_ptr<IMetricsRouter> mMetrics;
    std::shared_ptr<MachinePersistence> mMachinePersistance;
    double mServerTimeOffset = 0;
};

} // namespace vespry
