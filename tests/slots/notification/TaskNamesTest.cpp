/*
 * Checks that the tasks of the core list and of the slots list have distinct ids, and that the
 * slots lookup finds both kinds by name.
 */
#include "slots/notification/SlotsNotificationTask.h"

#include <gtest/gtest.h>
#include <set>

namespace vespry {
namespace {

TEST(TaskNamesTest, EveryTaskIsDistinctAndFoundByItsName) {
    std::set<std::uint64_t> ids;
    for (const auto tasks : {CNotificationTask::all(), SlotsNotificationTask::all()}) {
        for (const Task task : tasks) {
            // One set serves both lists, so an id that a core task shares with a slots task fails
            // here too.
            EXPECT_TRUE(ids.insert(task).second) << task.name();
            EXPECT_EQ(SlotsNotificationTask::find(task.name()), task);
        }
    }
    EXPECT_EQ(SlotsNotificationTask::find("tutorialCompleted"), SlotsNotificationTask::TUTORIAL_END);
    EXPECT_EQ(SlotsNotificationTask::find("enqueuePopup"), CNotificationTask::ENQUEUE_POPUP);
}

TEST(TaskNamesTest, LeavesTheTutorialsOwnWordsFree) {
    EXPECT_FALSE(SlotsNotificationTask::find("wait"));
    EXPECT_FALSE(SlotsNotificationTask::find("popupCnt"));
    EXPECT_FALSE(SlotsNotificationTask::find("elementRegistered"));
}

} // namespace
} // namespace vespry
