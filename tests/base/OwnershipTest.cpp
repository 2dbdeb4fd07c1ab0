/*
 * Checks when objects, singletons and listeners end, and what may still be called after that.
 * Destructors and listeners write into one global list, and the tests compare its order.
 */
#include "base/Object.h"
#include "base/Signal.h"
#include "base/Singleton.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because destructors write to it when the objects of a test are already going away;
// SetUp() empties it for each test.
std::vector<std::string> events;

class Node : public Object {
public:
    explicit Node(std::string name) : mName(std::move(name)) {}
    ~Node() override { events.push_back(mName + " freed"); }

    std::shared_ptr<Node> child;
    bool couldShareItself = false;

protected:
    // Runs when create() has already given the object its shared owner. In the constructor
    // sharedFrom() would find none.
    void onCreate() override { couldShareItself = sharedFrom(this) != nullptr; }

private:
    std::string mName;
};

class Elder : public Node, public Singleton<Elder> {
    friend class Singleton<Elder>;
    Elder() : Node("elder") {}
};

class Younger : public Singleton<Younger> {
public:
    // Uses findInstance(), which answers null for a missing singleton, so that asking doesn't
    // bring a new Elder to life during the destruction.
    ~Younger() { events.emplace_back(Elder::findInstance() ? "younger freed" : "elder went first"); }

private:
    friend class Singleton<Younger>;
    // Makes sure that Elder exists before Younger is complete, whoever is asked for first; the
    // reverse order of destruction then keeps it alive for the destructor above.
    Younger() { Elder::getInstance(); }
};

class OwnershipTest : public testing::Test {
    void SetUp() override { events.clear(); }
    void TearDown() override { Singletons::destroyAll(); }
};

// After reset() the object is silent but still in memory, so `dropped` may be read until
// freeParked(). The parent's destructor writes its line before its members are released, hence the
// child comes second, within the same call.
TEST_F(OwnershipTest, DroppedObjectFallsSilentAtOnceAndIsFreedBetweenFrames) {
    auto parent = create<Node>("parent");
    parent->child = create<Node>("child");
    Node* dropped = parent.get();
    auto callback = parent->lifetime().guard([] { events.emplace_back("called"); });

    parent.reset();
    callback();

    EXPECT_TRUE(dropped->couldShareItself);
    EXPECT_EQ(sharedFrom(dropped), nullptr);
    EXPECT_THAT(events, IsEmpty());
    Object::freeParked();
    EXPECT_THAT(events, ElementsAre("parent freed", "child freed"));
}

TEST_F(OwnershipTest, SingletonsEndYoungestFirstAndCanBeMadeAgain) {
    static_assert(!std::is_default_constructible_v<Younger>);
    for (int run = 0; run < 2; ++run) {
        events.clear();
        EXPECT_EQ(&Younger::getInstance(), &Younger::getInstance());
        Singletons::destroyAll();
        EXPECT_THAT(events, ElementsAre("younger freed", "elder freed"));
        EXPECT_EQ(Elder::findInstance(), nullptr);
    }
}

// The first listener removes itself, so the inner emit() can't call it again. renew() cuts off
// "removed", and the inner round reaches "third" and "added" with 2. Back in the outer round only
// "third" gets the 1, because "added" joined after that round had begun.
TEST_F(OwnershipTest, ListenersMayChangeTheListWhileItIsEmitting) {
    Signal<int> signal;
    Lifetime first, second, third;
    const auto record = [](std::string name) {
        return [name](int value) { events.push_back(name + std::to_string(value)); };
    };
    signal.connect(first, [&](int value) {
        signal.disconnect(first);
        second.renew();
        signal.connect(second, record("added"));
        signal.emit(value + 1);
    });
    signal.connect(second, record("removed"));
    signal.connect(third, record("third"));

    signal.emit(1);

    EXPECT_THAT(events, ElementsAre("third2", "added2", "third1"));
}

// The signal is gone when the first listener returns, so emit() has to stop there without touching
// it again.
TEST_F(OwnershipTest, ListenerMayDestroyItsSignal) {
    auto signal = std::make_unique<Signal<>>();
    signal->connect(Lifetime::forever(), [&] { signal.reset(); });
    signal->connect(Lifetime::forever(), [] { events.emplace_back("called"); });

    signal->emit();

    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace vespry
