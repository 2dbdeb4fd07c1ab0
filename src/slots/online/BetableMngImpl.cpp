/*
 * Accepts the betting tasks of the real-money service and does no more than trace some of the
 * calls. No request leaves this class and no answer is stored.
 */
#include "slots/online/BetableMngImpl.h"

#include "core/config/Config.h"
#include "core/utils/PKDebug.h"
#include "slots/notification/SlotsNotificationTask.h"

namespace vespry {

TaskList BetableMngImpl::getTaskList() const {
    using namespace SlotsNotificationTask;
    // The tasks this component declares as its own. Listing one does not give it an effect; the
    // operations below decide that.
    return {INITIALLIZE_BETABLE,       AUTHORIZE_BETABLE,   UNAUTHORIZE_BETABLE,
            GET_BETABLE_TOKEN,         GET_BETABLE_ACCOUNT, GET_BETABLE_WALLET,
            GET_BETABLE_CREDIT_WALLET, START_BETABLE_BET,   START_CREDIT_SYSTEM_BETABLE_BET,
            GOTO_BETABLE_DEPOSIT,      LOGOUT_BETABLE,      TRC_BETABLE,
            TRC_ACCEPT_BETABLE,        TRC_DECLINE_BETABLE};
}

bool BetableMngImpl::checkIsApplicableForBetable() const {
    // Both conditions must hold. The member starts out false and nothing in this class sets it, so
    // the configuration flag alone makes nobody eligible.
    return mIsUserApplicable && Config::USE_BETABLE;
}

void BetableMngImpl::openBetableForDeposit() {
    PKDebug::traceCh(TRACE_CHANNEL_BETABLE, "open deposit page");
}

void BetableMngImpl::trcAlert(const std::string&, const std::string&) {
    PKDebug::traceCh(TRACE_CHANNEL_BETABLE, "ToS betable");
}

void BetableMngImpl::authorize() {
    // Leaves mIsAuthorized as it was, so isAuthorized() does not change after this call.
    PKDebug::traceCh(TRACE_CHANNEL_BETABLE, "authorizeBetable");
}

} // namespace vespry
