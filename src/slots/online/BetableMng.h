#pragma once

#include "core/component/CComponent.h"
#include "slots/flow/IRealMoneyService.h"

#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// The facade of the real-money gaming service, holding the service's latest answers as JSON texts. On its own it does
/// nothing; an implementation overrides the operations. The wallet is kept in `BetableWallet`.
class BetableMng : public CComponent, public IRealMoneyService {
public:
    using PayLines = std::vector<std::vector<int>>;

    static constexpr char TRACE_CHANNEL_BETABLE[] = "Betable";
    static constexpr int betableWildSymbol = 10;
    static constexpr int betableScatterSymbol = 9;
    /// Real-money machines have none.
    static constexpr int betableBonusSymbol = -1;

    static inline bool AUTH_SUCCESS = false;
    /// The player has opened the deposit page, so the wallet must be asked for again.
    static inline bool DEPOSIT_AMOUNT_CLICKED = false;

    /// Null while there is none.
    static BetableMng* getInstance();

    /// Throws when there is one already.
    BetableMng();
    ~BetableMng() override;

    bool checkIsApplicableForBetable() const override { return false; }
    virtual void openBetableForDeposit() {}
    virtual void logoutBetableGaming() {}
    virtual void trcAlert(const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void initiallizeBetable(const std::string& /*clientId*/, const std::string& /*clientSecret*/,
                                    const std::string& /*redirectUrl*/) {}
    virtual void authorize() {}
    virtual bool isAuthorized() const { return mIsAuthorized; }
    virtual std::optional<std::string> getAccessToken() const { return std::nullopt; }
    virtual void startBet(const std::string& /*gameId*/, const std::string& /*wager*/, const PayLines& /*lines*/,
                          const std::string& /*economy*/) {}
    virtual void startCreditSystemBet(const std::string& /*gameId*/, const std::string& /*bonusId*/,
                                      const std::string& /*wager*/, const PayLines& /*lines*/,
                                      const std::string& /*economy*/) {}
    virtual void getAccount() {}
    virtual void getWallet() {}
    virtual void getCreditWallet(const std::string& /*gameIds*/) {}

    std::optional<std::string> token;
    std::optional<std::string> creditWallet;
    std::optional<std::string> account;
    /// The answers to an ordinary bet and to one paid from free-spin credits; the machine takes them.
    std::optional<std::string> bet;
    std::optional<std::string> betCreditSystem;
    /// Of the last spin, in pounds.
    double payout = 0;

protected:
    void extendedInit() override { completeBuild(); }
    void extendedUpdate(int) override {}
    void extendedUnbuild() override {}

    bool mIsAuthorized = false;

private:
    static inline BetableMng* smInstance = nullptr;
};

} // namespace vespry
