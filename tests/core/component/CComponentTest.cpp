/*
 * Checks the life of a component tree: init, begin, update, end and unbuild, the order in which
 * parent and child take part, and when tasks reach them. The stub components write each call into
 * a shared journal, which the tests take and compare piece by piece. The last test goes through
 * the messages for calls at the wrong time.
 */
#include "core/notification/CMessageCenter.h"
#include "support/TestRuntime.h"
#include "support/game/StubComponent.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Task PING{"ping"};

struct CComponentTest : testing::Test {
    CComponentTest() { parent->addChildren(child); }
    // Empties the journal as it hands it over, so each check sees only what happened since the one
    // before.
    StubComponent::Journal takeJournal() { return std::exchange(journal, {}); }

    TestRuntime runtime;
    CMessageCenter center;
    // Declared before the components, which keep a pointer to it, and so destroyed after them.
    StubComponent::Journal journal;
    std::shared_ptr<StubComponent> parent = create<StubComponent>("parent", &journal);
    std::shared_ptr<StubComponent> child = create<StubComponent>("child", &journal);
};

// A second init() does nothing. The first update() only begins the components; from the next one
// on they are updated, the child before its parent. After end() the tree can begin again without a
// new init().
TEST_F(CComponentTest, BeginsFromTheTopAndUpdatesFromTheBottom) {
    parent->init();
    parent->init();
    EXPECT_THAT(takeJournal(), ElementsAre("parent.init", "child.init"));
    parent->update(16);
    EXPECT_THAT(takeJournal(), ElementsAre("parent.begin", "child.begin"));
    parent->update(16);
    EXPECT_THAT(takeJournal(), ElementsAre("child.update", "parent.update"));
    parent->end();
    parent->begin();
    EXPECT_THAT(takeJournal(), ElementsAre("parent.end", "child.end", "parent.begin", "child.begin"));
}

TEST_F(CComponentTest, HearsTasksOnlyWhileBuiltAndAttached) {
    int heard = 0;
    child->on(PING, [&] { ++heard; });
    // With a list of steps of its own, even an empty one, the child isn't built by init() alone
    // but waits for completeBuild(). Until then it doesn't hear the task, although its parent
    // already has the message center.
    child->tokens = [](TokenList&) {};
    parent->setMessageCenter(&center);
    parent->init();
    center.send(PING);
    EXPECT_EQ(heard, 0);
    child->completeBuild();
    center.send(PING);
    EXPECT_EQ(heard, 1);
    parent->removeMessageCenter();
    center.send(PING);
    EXPECT_EQ(heard, 1);
}

// The child goes before its parent and loses its name and its lifetime, but the fixture's pointer
// keeps the object itself in memory to be looked at. The second init() therefore concerns the
// parent alone.
TEST_F(CComponentTest, UnbuildingDestroysTheChildrenAndCanBeFollowedByInit) {
    parent->init();
    takeJournal();
    parent->unbuild();
    EXPECT_EQ(child->getName(), "");
    EXPECT_FALSE(child->lifetime().alive());
    EXPECT_EQ(parent->getChildren("child"), nullptr);
    parent->init();
    EXPECT_THAT(takeJournal(), ElementsAre("child.unbuild", "parent.unbuild", "parent.init"));
}

TEST_F(CComponentTest, ChildrenMayComeAndGoWhileTheyAreUpdated) {
    const auto second = create<StubComponent>("second", &journal);
    parent->addChildren(second);
    parent->addChildren(create<StubComponent>("third", &journal));
    parent->init();
    parent->begin();
    child->onUpdate = [&] {
        // The temporary from std::exchange() holds the child until the call is over. After that
        // neither the parent nor the fixture owns it, while its own update is still running.
        parent->removeChildren(*std::exchange(child, nullptr));
        parent->removeChildren(*second);
        parent->addChildren(create<StubComponent>("late", &journal));
    };
    takeJournal();
    // "second" is removed before its turn and gets no update, "third" is still reached although
    // the list has shrunk in front of it, and "late" has to wait for the next round.
    parent->update(16);
    EXPECT_THAT(takeJournal(),
                ElementsAre("child.update", "child.unbuild", "second.unbuild", "third.update", "parent.update"));
}

TEST_F(CComponentTest, MisuseNamesTheComponentAndTheMistake) {
    const auto bare = create<CComponent>("bare");
    CBuildToken idle;
    // The order matters, since the cases share `bare`. Its init() throws but still counts as done,
    // so the same update() complains first about the missing init and then about the missing
    // build.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { create<CComponent>(""); }, "name cannot be null"},
        {[&] { bare->update(1); }, "Component [bare] has not been initialized."},
        {[&] { bare->init(); }, "Component [bare] doesn't have an implementation for 'extendedInit' method."},
        {[&] { bare->update(1); }, "Component [bare] has not been built."},
        {[&] { bare->build(idle); }, "an implementation for 'build' method."},
        {[&] { parent->removeChildren(*bare); },
         "Component [parent] is not the parent of bare and can't be removed as children."},
        {[&] { parent->addChildren(create<CComponent>("child")); }, "can't adopt child"},
    };
    for (const auto& [misuse, complaint] : cases)
        EXPECT_THAT(misuse, ThrowsMessage<std::logic_error>(HasSubstr(complaint)));
}

} // namespace
} // namespace vespry
