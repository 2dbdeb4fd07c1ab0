/*
 * Pins down the order in which a message center hands tasks to its receivers, and what happens
 * when that list changes during a delivery. The fixture registers a, b and c but not d; each
 * listener adds its letter to one shared string on PING, so the string shows who heard the task
 * and when. A listener's `once` action runs inside the delivery and can change the list or send
 * again.
 */
#include "core/notification/CMessageCenter.h"

#include "core/notification/NotifyReceiver.h"
#include "core/notification/SoundNotificationData.h"
#include "core/notification/SubNotifyReceiver.h"

#include <gtest/gtest.h>
#include <memory>

namespace vespry {
namespace {

constexpr Task PING{"ping"};
constexpr Task PONG{"pong"};

struct Listener : NotifyReceiver {
    Listener(std::string& heard, char letter) {
        on(PING, [this, &heard, letter] {
            heard += letter;
            // Emptied before it runs, so an action that sends PING again doesn't start itself anew
            // in the nested delivery.
            if (const auto action = std::exchange(once, nullptr))
                action();
        });
    }
    using NotifyReceiver::on;
    std::string getName() const override { return "Listener"; }

    std::function<void()> once;
};

struct CMessageCenterTest : testing::Test {
    CMessageCenterTest() {
        for (Listener* listener : {&a, &b, &c})
            listener->setMessageCenter(&center);
    }
    std::string ping() {
        heard.clear();
        center.send(PING);
        return heard;
    }

    CMessageCenter center;
    std::string heard;
    // Declared after the string, which they hold by reference and which must outlive them.
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(CMessageCenterTest, RegisteringAgainKeepsThePlaceButComingBackDoesNot) {
    center.registerNotifyReceiver(a);
    EXPECT_EQ(ping(), "abc");
    a.removeMessageCenter();
    EXPECT_EQ(ping(), "bc");
    a.setMessageCenter(&center);
    EXPECT_EQ(ping(), "bca");
}

TEST_F(CMessageCenterTest, ReadsTheTaskListOnlyWhenRegistering) {
    a.on(PONG, [this] { heard += 'A'; });
    center.send(PONG);
    EXPECT_EQ(heard, "");
    // The PONG handler was added after a had registered, so the center learns of that task only
    // through this second registration.
    center.registerNotifyReceiver(a);
    center.send(PONG);
    EXPECT_EQ(heard, "A");
}

TEST_F(CMessageCenterTest, DeliversAlongTheLiveList) {
    b.once = [this] { d.setMessageCenter(&center); };
    EXPECT_EQ(ping(), "abcd");
    b.once = [this] { c.removeMessageCenter(); };
    EXPECT_EQ(ping(), "abd");
    // The receivers are now a, b and d. The outer delivery writes "ab", the nested one runs in
    // full and writes "abd", then the outer one ends with "d".
    b.once = [this] { center.send(PING); };
    EXPECT_EQ(ping(), "ababdd");
    // When a leaves, b moves up into its place, and the delivery goes on with the next place,
    // where d now stands.
    a.once = [this] { a.removeMessageCenter(); };
    EXPECT_EQ(ping(), "ad") << "the one behind a receiver that leaves misses this delivery";
}

TEST_F(CMessageCenterTest, ReceiversAndCenterMayGoInEitherOrder) {
    std::make_unique<Listener>(heard, 'x')->setMessageCenter(&center);
    EXPECT_EQ(ping(), "abc");

    // The temporary center dies at the end of this statement. d must then hold no pointer to it,
    // and sending or leaving without a center must do nothing harmful.
    d.setMessageCenter(std::make_unique<CMessageCenter>().get());
    EXPECT_EQ(d.messageCenter(), nullptr);
    d.send(PING);
    d.removeMessageCenter();
}

TEST_F(CMessageCenterTest, HandlersGetThePayloadInTheFormTheyAskFor) {
    std::vector<std::string> seen;
    d.on(PONG, [&](CNotificationData* data) { seen.push_back(data ? "payload" : "none"); });
    d.on(PONG, [&](const SoundNotificationData& sound) { seen.push_back(sound.soundName.valueOr("silence")); });
    d.setMessageCenter(&center);

    a.send(PONG);
    // An empty map still counts as a payload, so the pointer handler sees one here but none in the
    // send above. The typed handler runs in both cases and finds no sound name.
    a.send(PONG, {});
    a.send(PONG, {{"soundName", "plain"}});
    const auto typed = pooled<SoundNotificationData>();
    typed->soundName = "typed";
    a.send(PONG, typed);

    EXPECT_EQ(seen, (std::vector<std::string>{"none", "silence", "payload", "silence", "payload", "plain", "payload",
                                              "typed"}));
}

TEST_F(CMessageCenterTest, ASubReceiverSendsOnlyThroughTheFunctionItIsHanded) {
    struct Tab : SubNotifyReceiver {
        std::string getName() const override { return "Tab"; }
    } tab;
    tab.send(PING);
    EXPECT_EQ(heard, "");
    tab.setSendFunction(center.sendFunction());
    tab.send(PING);
    EXPECT_EQ(heard, "abc");
}

} // namespace
} // namespace vespry
