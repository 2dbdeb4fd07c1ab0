/*
 * Drives the builder frame by frame with stub components and checks the order of their steps, the
 * progress it reports and what holds a step back. queue() hands a component and its steps to the
 * builder, and run() starts it and plays a number of frames; steps that ran leave their names in
 * one text. A step can wait for another component, for a file or for something outside, such as a
 * login or a server reply.
 */
#include "core/builder/CBuilder.h"

#include "core/builder/CLoginToken.h"
#include "core/builder/ServerCommunicationToken.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "support/TestRuntime.h"
#include "support/game/StubConnector.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

constexpr Task REQUEST{"request"};

struct CBuilderTest : testing::Test {
    // Sets the steps before init() and build(), so they are there when the component is asked for
    // them. The caller has to keep the result: a component that nobody holds drops out of the
    // queue.
    std::shared_ptr<StubComponent> queue(const std::string& name, std::function<void(TokenList&)> tokens) {
        auto component = create<StubComponent>(name);
        component->tokens = std::move(tokens);
        component->init();
        builder.build(*component);
        return component;
    }
    // Each step writes the component's name and its own number, "a0 a1 " for two steps of "a". The
    // inner function copies what it needs, because it runs long after this call has returned.
    std::shared_ptr<StubComponent> queue(const std::string& name, int count) {
        return queue(name, [=, this](TokenList& steps) {
            for (int step = 0; step < count; ++step)
                steps.add().then([=, this](CBuildToken& token) { ran += name + std::to_string(token.step) + " "; });
        });
    }
    // May be called again to go on where the last call stopped, and it also ends a pause. `dt` is
    // in milliseconds.
    void run(int frames, int dt = 10) {
        builder.start();
        while (frames-- > 0)
            builder.update(dt);
    }

    // Comes first, so that it is up before the builder is fetched and goes away after the other
    // members.
    TestRuntime runtime;
    CBuilder& builder = CBuilder::getInstance();
    std::shared_ptr<StubConnector> connector = create<StubConnector>();
    std::string ran;
};

// The first three frames take one step from each component. "b" is then complete and is passed
// over: a1, c1, and c2 alone at the end.
TEST_F(CBuilderTest, RunsOneStepAFrameVisitingTheBuildablesInTurn) {
    const auto a = queue("a", 2), b = queue("b", 1), c = queue("c", 3);
    run(3);
    EXPECT_EQ(ran, "a0 b0 c0 ");
    EXPECT_FALSE(a->isBuilt());
    EXPECT_TRUE(b->isBuilt());
    run(3);
    EXPECT_EQ(ran, "a0 b0 c0 a1 c1 c2 ");
}

// 100 frames of 10 milliseconds make the full second. The progress then stands at 100, but only
// the next update closes the phase and sets it back to 0.
TEST_F(CBuilderTest, EvenAnEmptyPhaseLastsASecond) {
    run(100);
    EXPECT_EQ(builder.getProgress(), 100);
    EXPECT_FALSE(builder.isEmpty());
    builder.update(10);
    EXPECT_TRUE(builder.isEmpty());
    EXPECT_EQ(builder.getProgress(), 0);
}

// Four steps are queued in all. "after" waits until the component "a" is built, so a0 comes first
// although the waiter was queued before it. With two of four steps done the progress stays at 50,
// however many frames pass, because the next step lacks the file "rules".
TEST_F(CBuilderTest, AWaitingStepHoldsTheProgressButNotTheOthers) {
    std::string content;
    const auto waiter = queue("waiter", [&](TokenList& steps) {
        steps.add().after("a").then([&] { ran += "after "; });
        steps.add().needs("rules").then([&](CBuildToken& token) { content = token.file("rules").name; });
        steps.add<CLoginToken>(connector.get()).then([&] { ran += "login "; });
    });
    const auto a = queue("a", 1);
    run(20, 500);
    EXPECT_EQ(ran, "a0 after ");
    EXPECT_EQ(builder.getProgress(), 50);

    // Delivers the file; the waiter then stops at its last step, number 2, until the connector
    // reports a login.
    builder.setFile("rules", {.name = "root"});
    run(20, 500);
    EXPECT_EQ(content, "root");
    EXPECT_EQ(builder.describePending(), "[waiter]: token step 2 depends on: [login]\n");
    connector->logged = true;
    run(1);
    EXPECT_TRUE(waiter->isBuilt());
}

// The second build() of the same component is ignored, so its step runs once. "late" comes after
// the start and is refused: its step never shows up. Once built, "twice" isn't taken again either.
TEST_F(CBuilderTest, TakesABuildableOnlyOnceAndOnlyBeforeTheStart) {
    const auto twice = queue("twice", 1);
    builder.build(*twice);
    builder.start();
    const auto late = queue("late", 1);
    builder.pause();
    builder.update(10);
    EXPECT_EQ(ran, "");
    run(10, 500);
    EXPECT_EQ(ran, "twice0 ");
    builder.build(*twice);
    EXPECT_TRUE(builder.isEmpty());
}

TEST_F(CBuilderTest, ABuildableThatIsGoneOrUnbuiltCountsAsNotBuilt) {
    auto freed = queue("freed", 1);
    const auto replaced = queue("replaced", 1);
    run(10, 500);
    // Drops the built component "freed" and queues another in its place, which is then released
    // before it could run a step.
    freed = queue("abandoned", 1);
    freed.reset();
    Object::freeParked();
    builder.unbuild(*replaced);

    const auto first = queue("first", [](TokenList& steps) { steps.add().after("freed").then([] {}); });
    const auto second = queue("second", [](TokenList& steps) { steps.add().after("replaced").then([] {}); });
    // Both names were built earlier, but one component no longer exists and the other was unbuilt,
    // so the steps that wait for them stay pending.
    run(10);
    EXPECT_EQ(builder.describePending(),
              "[first]: token step 0 depends on: [freed]\n[second]: token step 0 depends on: [replaced]\n");
}

// Even a reply of false counts as an answer, so readiness mustn't depend on the value. Asking
// twice takes only one reply from the queue and leaves "second" there for a later step. A reply in
// JSON text arrives parsed, as a map.
TEST_F(CBuilderTest, AServerStepTakesOneReplyWhateverItsValue) {
    for (const auto& [queued, expected] : {std::pair<Value, Value>{false, false}, {"{\"a\":1}", ValueMap{{"a", 1}}}}) {
        const auto server = create<StubConnector>();
        ServerCommunicationToken token(server.get(), REQUEST, "reply");
        EXPECT_FALSE(token.externalDependencyReady());
        server->replies["reply"] = {queued, "second"};
        EXPECT_TRUE(token.externalDependencyReady());
        EXPECT_TRUE(token.externalDependencyReady());
        EXPECT_EQ(token.getData(), expected);
        EXPECT_EQ(server->replies["reply"].size(), 1u);
    }
}

TEST_F(CBuilderTest, TracesAStepAtItsFirstAndEveryHundredthVisit) {
    CMessageCenter center;
    std::vector<std::string> lines;
    center.sending.connect(runtime.lifetime(), [&](Task, const CNotificationData* data) {
        lines.push_back((*data)["channel"].toText() + " " + *data->name + " " + *data->description);
    });
    builder.setMessageCenter(&center);
    const auto slow = queue("slow", [&](TokenList& steps) {
        steps.add().then([] {});
        steps.add<ServerCommunicationToken>(connector.get(), REQUEST, "reply").after("a").needs("b");
    });
    // The first frame does step 0, which leaves 101 visits for step 1: enough for its first line
    // and one more, too few for a third. Nothing here provides "a", "b" or the reply, so the step
    // keeps waiting.
    run(102);
    const std::string waiting = "CBuilder slow token step 1 depends on: [a][b][request]";
    EXPECT_THAT(lines, testing::ElementsAre("CBuilder slow token step 0 is ready. Elapsed time: 0", waiting, waiting));
}

} // namespace
} // namespace vespry
