#pragma once

#include "base/Value.h"

#include <functional>

namespace vespry {

class TaskSender;
struct BrowserEvent;

/// Turns what the page of a browser build reports (payments, gifts, friends, the inbox) into the game's tasks.
class PageAnswers {
public:
    /// What concerns the game server.
    struct ServerCalls {
        std::function<void()> awaitPurchase;
        std::function<void(const Value& gift)> reportGift;
    };

    PageAnswers(TaskSender& game, ServerCalls server);

    void handle(const BrowserEvent& event);

private:
    void acceptGift(const Value& gift);

    TaskSender& mGame;
    ServerCalls mServer;
    bool mFriendListLoaded = false;
};

} // namespace vespry
