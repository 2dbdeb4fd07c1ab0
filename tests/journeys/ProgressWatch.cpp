#include "journeys/ProgressWatch.h"

#include "core/notification/CNotificationTask.h"
#include "server/ServerError.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/connector/SlotsConnector.h"
#include "slots/popups/notices/PopupRateUs.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// The lessons in the order that the tutorial gives them: the lobby's first, the machine's, the lobby's second.
constexpr std::array<std::string_view, 3> LESSONS = {"tutorial_lobby", "tutorial_sp", "tutorial_lobby_2"};

/// Offline, in place of an account of the server.
constexpr std::int64_t LOCAL_PLAYER = 0;

int orderOf(const std::string& group) {
    return static_cast<int>(std::ranges::find(LESSONS, group) - LESSONS.begin());
}

/// An announcement of a machine that the player's level unlocks, rather than friends or a purchase.
bool unlocksByLevel(Task task, const ProfilePlayer& player) {
    const ProfilePlayer::MachinePtr& machine = player.getLobbySelectedMachine();
    return task == PROFILE_MACHINE_UNLOCKED && machine &&
           machine->hasUnlockCondition(MachineDefinition::UNLOCK_CONDITION_LEVEL);
}

} // namespace

void ProgressWatch::prepare(GameOptions& options) {
    mOffline = options.offline;
}

void ProgressWatch::attach(GameDriver& game) {
    mGame = &game;
    // The device forgets all of it when the game starts again: only what the server keeps would stay.
    mSeen.clear();
    mHolders.clear();
    auto& makeRunner = Factories::getInstance().tutorialRunner;
    makeRunner = [this, make = makeRunner](const std::string& group) {
        onLessonMade(group);
        return make(group);
    };
    game.messageCenter().sending.connect(game.lifetime(),
                                         [this](Task task, const CNotificationData* data) { onTask(task, data); });
}

std::optional<ProgressWatch::Account> ProgressWatch::account() const {
    if (mOffline)
        return LOCAL_PLAYER;
    try {
        return mGame->controls().currentAccount();
    } catch (const server::ServerError&) {
        return std::nullopt;
    }
}

void ProgressWatch::onLessonMade(const std::string& group) {
    // The lesson is the player's that is shown, also while a login to another account has not been answered.
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    Account shown = 0;
    const std::string playerId = player ? player->getID() : "";
    const bool isShown = !mOffline && !playerId.empty() &&
                         std::from_chars(playerId.data(), playerId.data() + playerId.size(), shown).ec == std::errc();
    const auto id = isShown ? std::optional(shown) : account();
    if (!id)
        return;
    Seen& seen = mSeen[*id];
    const int lesson = orderOf(group);
    if (seen.tutorialDone)
        breakWith(fmt::format("the lesson {} came after the tutorial was done", group));
    else if (lesson < seen.latestLesson)
        breakWith(fmt::format("the lesson {} came after {}", group, LESSONS.at(seen.latestLesson)));
    seen.latestLesson = std::max(seen.latestLesson, lesson);
}

void ProgressWatch::onTask(Task task, const CNotificationData* data) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    const auto id = account();
    if (task == CNotificationTask::SERVER_LOG_IN_RESPONSE && id && !mOffline)
        forgetMovedProgress(*id);
    // Until the player of the current account has been read.
    if (!player || !id || (!mOffline && player->getID() != std::to_string(*id)))
        return;
    Seen& seen = mSeen[*id];
    if (seen.tutorialDone && !player->mTutorialComplete)
        breakWith("the tutorial that the player had done was to be done again");
    if (task == CNotificationTask::ENQUEUE_POPUP && data && (*data)["popup"].as<PopupRateUs>() &&
        ++seen.rateUsAsked > 1) {
        breakWith(fmt::format("rate-us came {} times", seen.rateUsAsked));
    }
    const bool answersTheBooking = task == CNotificationTask::SERVER_ON_RESPONSE && data &&
                                   (*data)["cmd"] == SlotsConnector::PROFILE &&
                                   (*data)["data"]["tutorialCompleted"].truthy();
    seen.bookingAnswered |= seen.lessonsToBook && answersTheBooking;
    watchLevel(seen, *id, task);
    seen.tutorialDone = player->mTutorialComplete;
}

void ProgressWatch::forgetMovedProgress(Account account) {
    // A login may find in the account a progress that the server moved there from another, or a new one in place of
    // the one it moved away: that is another player, whose tutorial and once-only popups are still to come.
    const auto known = mSeen.find(account);
    if (known == mSeen.end() || known->second.level == 0)
        return;
    Seen& seen = known->second;
    const std::int64_t made = mGame->controls().player(account).createdAt;
    if (std::exchange(seen.createdAtLogin, made) == made)
        return;
    // What rose with the level stays, for the level's own rules.
    seen = {.level = seen.level,
            .createdAt = seen.createdAt,
            .createdAtLogin = made,
            .inheritedLevel = seen.inheritedLevel,
            .inheritedFrom = seen.inheritedFrom};
}

void ProgressWatch::watchLevel(Seen& seen, Account account, Task task) {
    const ProfilePlayer& player = *PersistenceFacade::getInstance().getProfilePlayer();
    const bool announced = task == PROFILE_XP_LEVEL_UP;
    const bool booked = seen.lessonsToBook;
    if (task == SERVER_PROFILE_PROCESSED && seen.bookingAnswered)
        seen.lessonsToBook = seen.bookingAnswered = false;
    seen.lessonsToBook |= task == TUTORIAL_END;
    const int level = player.getXPLevel();
    if (announced && !seen.announced.insert(level).second)
        breakWith(fmt::format("level {} was announced twice", level));
    const int before = std::exchange(seen.level, level);
    // Offline no account is ever made anew.
    const auto createdAt = [&] { return mOffline ? 0 : mGame->controls().player(account).createdAt; };
    if (level > before) {
        const std::int64_t made = createdAt();
        if (before == 0)
            seen.createdAt = seen.createdAtLogin = made;
        const auto elsewhere = reachedElsewhere(made, account, level);
        seen.inheritedLevel = elsewhere ? level : 0;
        seen.inheritedFrom = elsewhere.value_or(0);
    }
    if ((announced || unlocksByLevel(task, player)) && level == seen.inheritedLevel) {
        breakWith(fmt::format("{} at level {}, which the account's progress had reached in account {} before the "
                              "server moved it here",
                              announced ? "a level-up was announced" : "a machine was announced unlocked", level,
                              seen.inheritedFrom));
    }
    if (before == 0 || level <= before || announced || booked || !seen.tutorialDone || !player.mTutorialComplete ||
        seen.inheritedLevel == level)
        return;
    const std::int64_t made = createdAt();
    if (std::exchange(seen.createdAt, made) == made)
        breakWith(fmt::format("level {} was reached with no announcement", level));
}

std::optional<ProgressWatch::Account> ProgressWatch::reachedElsewhere(std::int64_t createdAt, Account account,
                                                                      int level) {
    Holder& holder = mHolders[createdAt];
    if (level > holder.level) {
        holder = {account, level};
        return std::nullopt;
    }
    return holder.account != account ? std::optional(holder.account) : std::nullopt;
}

void ProgressWatch::breakWith(std::string what) {
    if (!mBroken)
        mBroken = std::move(what);
}

} // namespace vespry
