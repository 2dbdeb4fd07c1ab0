#pragma once

#include "slots/online/BetableMng.h"

#include <optional>
#include <string>

namespace vespry {

/// The real-money facade of a build without the service: it takes the betting tasks and acts on none, so no player is
/// ever eligible or authorised.
class BetableMngImpl : public BetableMng {
public:
    TaskList getTaskList() const override;

    bool checkIsApplicableForBetable() const override;
    void openBetableForDeposit() override;
    void trcAlert(const std::string& title, const std::string& text) override;
    void authorize() override;
    std::optional<std::string> getAccessToken() const override { return ""; }

protected:
    bool mIsUserApplicable = false;
};

} // namespace vespry
