#pragma once

#include "core/net/CExternalConnector.h"

#include <string_view>

namespace vespry {

/// What the online and the offline connector have in common: their name, and the answers that both hand on alike.
class SlotsConnector : public CExternalConnector {
public:
    // The keys of the reply queue. The first three are also the names of the actions whose answers they hold.
    static constexpr char PROFILE[] = "uprofile";
    static constexpr char ZERO[] = "zero";
    static constexpr char JACKPOT[] = "jackpot";
    static constexpr char IS_FAN[] = "isfan";
    static constexpr char FRIENDS[] = "friends";

    /// In place of an answer: its receiver takes it from the local user data.
    static constexpr char LOCAL_ANSWER[] = "content";

    /// Each is false while there is no such player or machine.
    static bool isTutorialMode();
    static bool isTutorialCompleted();
    static bool isRealMoneyMachine();

protected:
    static constexpr char FEEDS_CHANNEL[] = "FEEDS";

    SlotsConnector();

    /// An opening reel window that wins nothing.
    static ValueMap fixedZeroSpin();

    /// Parks the profile, announces it and hands its customizer document to the builder.
    void deliverProfile(const Value& profile);
    void trackFeedSent(std::string_view product);
};

} // namespace vespry
