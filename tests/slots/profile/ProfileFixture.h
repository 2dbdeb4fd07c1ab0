#pragma once

#include "core/notification/CMessageCenter.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfileMng.h"
#include "support/Driver.h"
#include "support/game/LoadedRules.h"
#include "support/game/ResourceFolder.h"
#include "support/game/StubConnector.h"
#include "support/game/TaskRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The shipped rules and a profile manager, built by the real builder.
class ProfileFixture : public testing::Test {
protected:
    ProfileFixture();
    ~ProfileFixture() override;

    static Value json(std::string_view text);

    /// The connector hears no tasks, so it only has the replies that are parked here.
    void parkReplies(const Value& profile, bool isFan = false);
    /// Enables everything; the rules files have yet to arrive.
    void startLoading();
    void deliverRules();
    void runBuilder();
    /// Builds everything from that profile answer and forgets the tasks that were sent meanwhile.
    ProfilePlayer& logIn(std::string_view answer = R"({"coins": 1000, "xp": 0, "tutorialCompleted": true})");

    ResourceFolder mResources;
    Driver mDriver;
    CMessageCenter mCenter;
    TaskRecorder mTasks{mCenter};
    std::vector<std::shared_ptr<CDefinitionMng>> mRules;
    std::shared_ptr<StubConnector> mConnector = create<StubConnector>();
    std::shared_ptr<ProfileMng> mProfiles = create<ProfileMng>();
};

} // namespace vespry
