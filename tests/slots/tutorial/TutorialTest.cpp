/*
 * Drives a tutorial runner from small step definitions and checks which tasks it sends and in what
 * order. Messages go through one message center, where two listeners stand on either side of the
 * runner and write down what reaches them. Steps take their turn when a test calls pass, while
 * waits run on the animation clock that the driver moves on, so a timed test needs both.
 */
#include "slots/tutorial/Tutorial.h"

#include "core/notification/CMessageCenter.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/Driver.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the names of the tasks it hears, with the one payload value a test asks for.
class Listener final : public NotifyReceiver {
public:
    explicit Listener(TaskList tasks, std::string key = "") : mTasks(std::move(tasks)), mKey(std::move(key)) {}
    std::string getName() const override { return "Listener"; }
    TaskList getTaskList() const override { return mTasks; }
    // A value is added only if a key was given and the payload has it: tutorialMode is heard as
    // tutorialMode=true, while lockUI, which carries no "value", stays bare.
    void notify(Task task, CNotificationData* data) override {
        std::string line(task.name());
        if (!mKey.empty() && data && data->has(mKey))
            line += "=" + (*data)[mKey].toText();
        heard.push_back(line);
    }
    std::vector<std::string> heard;

private:
    TaskList mTasks;
    std::string mKey;
};

constexpr Task PING{"ping"};

class TutorialRunner : public testing::Test {
protected:
    // Joins before, the runner and behind to the center in that order, which the tests rely on to
    // tell what is heard ahead of the runner's reaction from what is heard after it. The given
    // steps replace the rules before the runner loads.
    void load(const std::string& steps) {
        mRules = std::make_unique<LoadedRules>(LoadedRules::Replacements{{"tutorial_sp_new", steps}});
        before.setMessageCenter(&center);
        runner = std::make_shared<Tutorial>("tutorial_sp");
        runner->setMessageCenter(&center);
        runner->load();
        behind.setMessageCenter(&center);
    }
    void pass(int count = 1) {
        for (int i = 0; i < count; ++i)
            runner->update(16);
    }

    Driver driver;
    CMessageCenter center;
    std::unique_ptr<LoadedRules> mRules;
    Listener before{{TUTORIAL_END}};
    std::shared_ptr<Tutorial> runner;
    /// Right behind the runner on every list: the one that a runner leaving in mid-delivery would make the center
    /// pass over.
    Listener behind{{TUTORIAL_END, ACTION_LOCK_UI, ACTION_GRAY_FILTER, ACTION_SET_TUTORIAL_MODE, PING}, "value"};
};

// The first pass ends a, the second ends b, and c then waits through three more for a spin of its
// own. The last step stays locked, as no step has the sku "missing".
TEST_F(TutorialRunner, ChainedStepsEndOnePerPassAndCountOnlyWhileActive) {
    load(R"(<Definition sku="a" groups="tutorial_sp" actions="lockUI:all"/>
            <Definition sku="b" groups="tutorial_sp" unlockIds="a" actions="tutorialMode:true"/>
            <Definition sku="c" groups="tutorial_sp" unlockIds="b" conditions="spinStart:1" actions="tutorialMode:1"/>
            <Definition sku="never" groups="tutorial_sp" unlockIds="missing" actions="tutorialMode:false"/>)");
    center.send(SPIN_START);
    pass();
    EXPECT_THAT(behind.heard, ElementsAre("lockUI"));
    pass();
    EXPECT_THAT(behind.heard, ElementsAre("lockUI", "tutorialMode=true"));
    pass(3);
    EXPECT_EQ(behind.heard.size(), 2u) << "the spin before c was active does not count";
    center.send(SPIN_START);
    pass();
    EXPECT_THAT(behind.heard, ElementsAre("lockUI", "tutorialMode=true", "tutorialMode=1"));
}

TEST_F(TutorialRunner, CompletionInsideItsOwnStepStopsTheStepAndEveryoneHearsIt) {
    load(R"(<Definition sku="a" groups="tutorial_sp" trackingLabel="never sent"
                        actions="tutorialMode:true;tutorialCompleted;lockUI:all"/>
            <Definition sku="b" groups="tutorial_sp" actions="tutorialMode:2"/>)");
    pass();
    EXPECT_THAT(before.heard, ElementsAre("tutorialCompleted"));
    // The closing actions come between TUTORIAL_END reaching the runner and the receiver behind it; the step's
    // own last action and step b never go out.
    EXPECT_THAT(behind.heard,
                ElementsAre("tutorialMode=true", "grayFilter", "tutorialMode=false", "tutorialCompleted"));
    // Destroyed is a state here: the shared pointer still holds the object, so the calls below are
    // valid.
    EXPECT_TRUE(runner->isDestroyed());

    behind.heard.clear();
    pass(2);
    center.send(TUTORIAL_END);
    center.send(PING);
    EXPECT_THAT(behind.heard, ElementsAre("tutorialCompleted", "ping")) << "the runner left, and nobody is skipped";
    runner->destroy();
}

TEST_F(TutorialRunner, AScreensTutorialEndCompletesWithPendingStepsUnrun) {
    load(R"(<Definition sku="a" groups="tutorial_sp" conditions="spinEnd:1" actions="lockUI:a"/>
            <Definition sku="b" groups="tutorial_sp" unlockIds="a" actions="lockUI:b"/>)");
    pass();
    center.send(TUTORIAL_END);
    EXPECT_THAT(before.heard, ElementsAre("tutorialCompleted"));
    EXPECT_THAT(behind.heard, ElementsAre("grayFilter", "tutorialMode=false", "tutorialCompleted"));
    // This would meet step a's condition had the runner gone on; the count stays at the three
    // tasks already heard.
    center.send(SPIN_END);
    pass(3);
    EXPECT_EQ(behind.heard.size(), 3u);
}

TEST_F(TutorialRunner, AWaitGoesWithItsStep) {
    load(R"(<Definition sku="a" groups="tutorial_sp" conditions="wait:1" actions="lockUI:late"/>)");
    AnimationClock& clock = Engine::current().clock();
    // The clock may already hold other entries, so the test compares with this count; the first
    // pass starts the step and adds its timer.
    const std::size_t idle = clock.size();
    pass();
    EXPECT_EQ(clock.size(), idle + 1);
    driver.wait(0.5);
    pass();
    EXPECT_THAT(behind.heard, IsEmpty());
    runner->destroy();
    runner = nullptr;
    EXPECT_EQ(clock.size(), idle) << "the timer left the clock with its step";
    // With the 0.5 already waited this makes 1.5, past the wait's 1, so a timer left behind would
    // have run out.
    driver.wait(1);
    EXPECT_THAT(behind.heard, IsEmpty());
}

TEST_F(TutorialRunner, AWaitEndsOnTheClock) {
    load(R"(<Definition sku="a" groups="tutorial_sp" conditions="wait:1" actions="lockUI:late"/>)");
    // This pass starts the wait, so it comes before any time goes by. 0.9 falls short of 1; a
    // further 0.2 makes 1.1, and the pass after it sends the action.
    pass();
    driver.wait(0.9);
    pass();
    EXPECT_THAT(behind.heard, IsEmpty());
    driver.wait(0.2);
    pass();
    EXPECT_THAT(behind.heard, ElementsAre("lockUI"));
}

} // namespace
} // namespace vespry
