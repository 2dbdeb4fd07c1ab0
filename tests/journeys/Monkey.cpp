#include "journeys/Monkey.h"

#include "core/net/IExternalConnector.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopup.h"
#include "engine/display/Button.h"
#include "journeys/AccountTroubles.h"
#include "journeys/AccountWatch.h"
#include "journeys/FreeSpinWatch.h"
#include "journeys/OfflineWatch.h"
#include "journeys/ProgressWatch.h"
#include "journeys/ShopTroubles.h"
#include "journeys/SocialLockWatch.h"
#include "journeys/StoreLedger.h"
#include "server/ServerError.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/popups/PopupConfirmFacebook.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/shop/scratchcards/ScratchCard.h"
#include "support/game/Balances.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"
#include "support/game/ScratchHand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <iterator>
#include <numeric>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vespry {

namespace {

/// How long a screen may stay locked, paused or loading once the network is well. The longest that the game itself
/// waits is two minutes, for an answer that never comes before it offers to reload.
constexpr double STUCK_SECONDS = 150;
/// How long the game may take to come to rest, and agree with the server, once the network is well.
constexpr double REST_SECONDS = 180;
constexpr double SHORTEST_PLAY_BETWEEN_RESTS = 120;
constexpr double LONGEST_PLAY_BETWEEN_RESTS = 480;
constexpr double REST_LOOK_SECONDS = 0.5;
constexpr double HELP_SECONDS = 5;
constexpr int STEPS_SHOWN_ON_FAILURE = 25;
/// Before a screen that stayed stuck.
constexpr std::size_t STEPS_SHOWN_AT_A_START = 8;
/// Of the reasons for which the game did not come to rest, beside the last.
constexpr std::size_t REASONS_SHOWN = 12;
/// How often an action in a machine makes the coming spin a lucky one, so that bonus games, free spins and big wins
/// come more often than chance would bring them.
constexpr double LUCKY_CHANCE = 0.03;
using Outcome = server::ForcedSpin;
const std::array<std::pair<const char*, Outcome>, 6> LUCK = {
    {{"bonus game", {.bonusSymbols = 3}},
     {"free spins", {.scatters = 3}},
     {"big win", {.lines = Outcome::BIG_WIN}},
     {"five in a row", {.lines = Outcome::FIVE_IN_A_ROW}},
     {"jackpot", {.jackpot = true}},
     {"bonus and free spins", {.scatters = 4, .bonusSymbols = 4}}}};
/// From the login screen into the lobby, and past what a lost connection or account brings up: the first of these that
/// can be tapped. Last, the OK of a dialog of the social network, which lies over "Still there?" and asks nothing else.
constexpr std::array WAY_ON = {"btn_large_skip", "play_for_fun", "btn_large", "btn_close",
                               "btn_cancel",     "btn_common_l", "btn_accept"};

/// Longer than any popup's open or close effect, and than the lobby's own fade back in.
constexpr double EFFECT_SECONDS = 2;
constexpr double SCREEN_CHECK_SECONDS = 0.25;

/// In the idle mix: after how long the game asks "Still there?", how often an action is to leave the game alone past
/// that, far more often while it waits for something, and for how much longer at most.
constexpr double IDLE_INTERVAL_SECONDS = 20;
constexpr double IDLE_CHANCE = 0.05;
constexpr double IDLE_CHANCE_WHILE_WAITING = 0.3;
constexpr double LONGEST_IDLE_PAST_INTERVAL = 25;

/// In the offline mix: how often an action asks for the out-of-sync popup, whose Reload builds the lobby again, and
/// the key that the offline game has for it.
constexpr double OUT_OF_SYNC_CHANCE = 0.01;
constexpr char OUT_OF_SYNC_KEY = 'G';

enum Action {
    TAP_NAMED,
    TAP_ANYWHERE,
    DRAG_NAMED,
    DRAG_ANYWHERE,
    HOLD,
    BACK,
    MINIMIZE,
    IDLE,
    KILL,
    SCRATCH,
    SHOP,
    ACCOUNT
};
using Weights = std::array<int, ACCOUNT + 1>;
/// How often each action comes, against the others.
constexpr Weights WEIGHTS = {160, 30, 30, 12, 24, 1, 6, 27, 1, 0, 0, 0};
/// With scratch cards: a card is rubbed, left with Back or the game killed, and so dealt again, far more often.
constexpr Weights SCRATCH_WEIGHTS = {160, 30, 30, 12, 24, 12, 6, 27, 6, 120, 0, 0};
/// In the shop: a purchase is begun, answered at the store, left with Back or cut short by a kill far more often.
constexpr Weights SHOP_WEIGHTS = {100, 20, 20, 8, 16, 12, 6, 20, 5, 0, 150, 0};
/// Changing account: a change is begun, confirmed and answered at the social network.
constexpr Weights ACCOUNT_WEIGHTS = {160, 30, 30, 12, 24, 1, 6, 27, 1, 0, 0, 40};
/// The mixes that weigh the actions otherwise, by their switch. (The idle mix leaves the game alone before any action
/// is drawn, and so combines with every other.)
constexpr std::array<std::pair<bool MonkeyOptions::*, const Weights*>, 3> MIX_WEIGHTS = {
    {{&MonkeyOptions::scratchCards, &SCRATCH_WEIGHTS},
     {&MonkeyOptions::shop, &SHOP_WEIGHTS},
     {&MonkeyOptions::accounts, &ACCOUNT_WEIGHTS}}};
/// In the accounts mix, while a game reply is late: how often the player hurries to change account, so that the old
/// session still holds what was done meanwhile; and in the preferences how often a switch is flipped first, then and
/// otherwise.
constexpr double HURRY_CHANCE = 0.5;
constexpr double SWITCH_CHANCE_WHILE_LATE = 0.3;
constexpr double SWITCH_CHANCE = 0.1;
/// In the accounts mix, while the friends list of an account left is late: how often the player turns to the social
/// popups of the account logged in, and for how long at most a dialog of the social network is left open at a time
/// then, so that the old answer comes behind its lock.
constexpr double SOCIAL_CHANCE = 0.7;
constexpr double LONGEST_OPEN_DIALOG_SECONDS = 4;
/// The steps of a social request, the nearest first: a request of the tab shown, another tab, each within the social
/// popup; then the way to it, past a popup over the lobby.
constexpr std::array<std::string_view, 5> SOCIAL_REQUESTS = {"btn_invite_friends", "btn_social_l", "btn_common",
                                                             "btn_accept", "btn_large"};
constexpr std::array<std::string_view, 1> SOCIAL_TABS = {"tab_"};
constexpr std::array<std::string_view, 2> SOCIAL_WAY = {"btn_social", "btn_close"};
struct SocialStep {
    std::span<const std::string_view> kinds;
    bool inThePopup;
};
constexpr std::array<SocialStep, 3> SOCIAL_STEPS = {
    {{SOCIAL_REQUESTS, true}, {SOCIAL_TABS, true}, {SOCIAL_WAY, false}}};
/// Most of the social network's dialogs are accepted.
constexpr std::array<std::string_view, 4> DIALOG_ANSWERS = {"btn_accept", "btn_accept", "btn_accept", "btn_cancel"};

/// The usual weights, and for each action the weight of the mix on that departs furthest from them: so each mix's own
/// actions, and the Back and kills it wants more of, come as often against the rest as when it plays alone, and a mix
/// alone plays as it always has.
Weights weightsOf(const MonkeyOptions& options) {
    Weights weights = WEIGHTS;
    for (const auto& [on, mix] : MIX_WEIGHTS) {
        if (!(options.*on))
            continue;
        for (std::size_t action = 0; action < weights.size(); ++action) {
            if (std::abs((*mix)[action] - WEIGHTS[action]) > std::abs(weights[action] - WEIGHTS[action]))
                weights[action] = (*mix)[action];
        }
    }
    return weights;
}
constexpr std::array<std::string_view, 3> SHOP_OPENERS = {"btn_shop_compact", "btn_shop", "btn_unlock"};
constexpr std::array<std::string_view, 1> SHOP_TABS = {"tab_"};
constexpr std::array<std::string_view, 3> SHOP_PRODUCTS = {"btn_common_l", "btn_common_m", "btn_common_free"};
/// Mostly paid, sometimes not.
constexpr std::array<std::string_view, 4> STORE_ANSWERS = {"btn_accept", "btn_accept", "btn_accept", "btn_cancel"};
/// What leads to a purchase, from the nearest step to the farthest: the store's own dialog, the shop's products, its
/// tabs, and the buttons that open it and the early unlocks.
constexpr std::array<std::span<const std::string_view>, 4> SHOP_STEPS = {STORE_ANSWERS, SHOP_PRODUCTS, SHOP_TABS,
                                                                         SHOP_OPENERS};

using Reason = std::pair<std::string, double>;

/// The reasons seen at rest other than the last, with the seconds into the rest at which each was first seen.
std::string reasonsBefore(const std::vector<Reason>& reasons, const std::string& last) {
    std::string told;
    std::size_t shown = 0;
    for (const auto& [reason, seconds] : reasons) {
        if (reason == last)
            continue;
        if (++shown > REASONS_SHOWN)
            return told + fmt::format("\n  and {} more", reasons.size() - REASONS_SHOWN - 1);
        told += fmt::format("\n  before that, from {:.1f} s into the rest: {}", seconds, reason);
    }
    return told;
}

bool answersTouches(const DisplayObject& object) {
    if (const auto* button = dynamic_cast<const Button*>(&object))
        return button->enabled();
    return object.touched.hasListeners();
}

/// The name without the number that tells its like apart: "line_" for "line_12".
std::string kindOf(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.remove_suffix(1);
    return std::string(name);
}

const Monkey* gPlaying = nullptr;

} // namespace

Monkey::Monkey(const MonkeyOptions& options)
    : mOptions(options),
      mWeights(weightsOf(options)),
      mRandom(options.seed),
      mWeather(mRandom),
      mWallMs(ManualClock::DEFAULT_WALL_MS) {
    static_assert(std::is_same_v<Monkey::Weights, vespry::Weights>, "one weight for each action");
    addWatches();
    startGame();
}

void Monkey::addWatches() {
    // The rules and troubles of files of their own join here, each with the mixes it plays in. They are told of each
    // frame in this order, and a rule broken is told first by the first.
    auto ledger = std::make_unique<StoreLedger>();
    mLedger = ledger.get();
    mWatches.push_back(std::move(ledger));
    if (mOptions.offline) {
        mWatches.push_back(std::make_unique<OfflineWatch>());
        mWatches.push_back(std::make_unique<ProgressWatch>());
        return;
    }
    mWatches.push_back(std::make_unique<FreeSpinWatch>());
    if (mOptions.shop)
        mWatches.push_back(std::make_unique<ShopTroubles>(
            mRandom, [this](std::string line) { record(std::move(line)); },
            [this] { return balanceDifferences().empty(); }));
    if (mOptions.accounts) {
        auto troubles = std::make_unique<AccountTroubles>(
            mRandom, [this](std::string line) { record(std::move(line)); }, mOptions.socialRequests);
        mAccountTroubles = troubles.get();
        mWatches.push_back(std::move(troubles));
    }
    mWatches.push_back(std::make_unique<ProgressWatch>());
    mWatches.push_back(std::make_unique<AccountWatch>([this] { return mWeather.calmFor(); }));
    mWatches.push_back(std::make_unique<SocialLockWatch>());
}

Monkey::~Monkey() {
    if (gPlaying == this)
        gPlaying = nullptr;
}

void Monkey::play() {
    gPlaying = this;
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer ends the process before any test can report, so say here what to play again.
    __sanitizer_set_death_callback([] {
        if (gPlaying)
            fmt::print(stderr, "The monkey of seed {} died at step {}\n", gPlaying->mOptions.seed, gPlaying->mStep);
    });
#endif
    const double end = mOptions.minutes * 60;
    mNextRestSeconds = mRandom.between(SHORTEST_PLAY_BETWEEN_RESTS, LONGEST_PLAY_BETWEEN_RESTS);
    while (mPlayedSeconds < end) {
        if (++mStep == mOptions.stopBeforeStep)
            return;
        guarded("acting", [this] { act(); });
        if (mPlayedSeconds >= mNextRestSeconds) {
            guarded("resting", [this] { checkAtRest(); });
            mNextRestSeconds =
                mPlayedSeconds + mRandom.between(SHORTEST_PLAY_BETWEEN_RESTS, LONGEST_PLAY_BETWEEN_RESTS);
        }
    }
    ++mStep;
    guarded("resting at the end", [this] { checkAtRest(); });
}

void Monkey::startGame() {
    GameOptions options{.dataDir = mData.path(),
                        .seed = mRandom.nextBits(),
                        .wallMs = mWallMs,
                        .firstTime = !mOptions.skipIntroductions};
    options.offline = mOptions.offline;
    if (mOptions.width > 0 && mOptions.height > 0) {
        options.width = mOptions.width;
        options.height = mOptions.height;
    }
    for (const auto& watch : mWatches)
        watch->prepare(options);
    mGame = std::make_unique<GameDriver>(options);
    mGame->stepped.connect(mGame->lifetime(), [this](double seconds) { watchFrame(seconds); });
    mStuck = false;
    mTasksSeen = 0;
    // The weather is first to see each request, as the troubles of the shop draw after it.
    if (!mOptions.offline)
        mWeather.attach(*mGame);
    for (const auto& watch : mWatches)
        watch->attach(*mGame);
    // What follows needs a server.
    if (mOptions.offline)
        return;
    if (mOptions.scratchCards) {
        const auto cardWaits = [](server::Player& player) { player.freeCardTakenAt.reset(); };
        mGame->controls().prepareNewPlayers(cardWaits);
        try {
            mGame->controls().editPlayer(cardWaits);
        } catch (const server::ServerError&) {
            // No account has logged in yet; the new one gets its card from the preparation.
        }
    }
}

void Monkey::watchFrame(double seconds) {
    mPlayedSeconds += seconds;
    mWeather.advance(seconds, mResting);
    if (std::string change = mWeather.takeChange(); !change.empty())
        record("weather: " + change);
    for (const auto& watch : mWatches)
        watch->advance(seconds, mResting);

    noteBalances();
    for (const auto& watch : mWatches) {
        if (auto broken = watch->takeBroken(); broken && !mBroken)
            mBroken = std::move(broken);
    }
    if (mOptions.idle)
        shortenTheInactivityInterval();
    checkStuck(seconds);
    if ((mScreenCheckSeconds += seconds) >= SCREEN_CHECK_SECONDS)
        checkScreen(std::exchange(mScreenCheckSeconds, 0));
}

void Monkey::checkStuck(double seconds) {
    if (!isLocked() && !isLoading() && !isPaused()) {
        mStuck = false;
        return;
    }
    if (!std::exchange(mStuck, true)) {
        mStuckSeconds = 0;
        mStuckSince = mPlayedSeconds;
        mStuckStep = mStep;
        mStuckTraceAt = mTrace.size();
    }
    // Time in which the game may rightly wait halts the count but does not start it again: storms, the time-outs that
    // follow replies it could not read, and minimising come and go, and would otherwise keep a lock from ever being
    // caught.
    // Offline there is no weather.
    const bool stormy = !mOptions.offline && mWeather.keepsTheGameWaiting();
    const bool excused = mMinimized || mAway || mGame->desktop().hasOpenAlert() || stormy;
    if (!excused)
        mStuckSeconds += seconds;
    if (mStuckSeconds > STUCK_SECONDS && !mBroken) {
        // The steps that led there, which the last steps of the failure are long past.
        const auto came = std::span(mTrace).first(mStuckTraceAt).last(std::min(mStuckTraceAt, STEPS_SHOWN_AT_A_START));
        mBroken = fmt::format("the screen has been {} for {:.0f} s of good weather in all, since step {} ({:.1f} game "
                              "minutes in, {:.0f} s ago), which came after:\n{}",
                              isLocked()   ? "locked"
                              : isPaused() ? "paused"
                                           : "loading",
                              mStuckSeconds, mStuckStep, mStuckSince / 60, mPlayedSeconds - mStuckSince,
                              fmt::join(came, "\n"));
    }
}

void Monkey::checkScreen(double seconds) {
    // Nothing moves while the game is in the background, or under an alert of the system.
    if (mMinimized || mGame->desktop().hasOpenAlert() || mGame->runtime().exitStatus()) {
        mMovingPopupSeconds = mBareLobbySeconds = 0;
        return;
    }
    // Only the topmost popup moves: one covered by another stands still until it is on top again.
    const CPopup* top = nullptr;
    for (const DisplayObjectPtr& object : mGame->allShown()) {
        if (const auto* popup = dynamic_cast<const CPopup*>(object.get()))
            top = popup;
    }
    const bool popupMoving =
        top && (top->getState() == CPopup::STATE_OPENING || top->getState() == CPopup::STATE_CLOSING);
    const bool bareLobby =
        mGame->flow().state() == SlotsFlow::STATE_MENU && !top && !mGame->isShown(SlotsComponentName::LOBBY_SCREEN);
    // Popups that follow each other, each closing and the next opening, move on.
    const std::pair<const CPopup*, int> movement{top, top ? top->getState() : CPopup::STATE_INIT};
    const bool stillMoving = popupMoving && std::exchange(mMovement, movement) == movement;
    mMovingPopupSeconds = stillMoving ? mMovingPopupSeconds + seconds : 0;
    mBareLobbySeconds = bareLobby ? mBareLobbySeconds + seconds : 0;
    if (mMovingPopupSeconds > EFFECT_SECONDS && !mBroken)
        mBroken = fmt::format("the top popup has been opening or closing for {:.1f} s", mMovingPopupSeconds);
    if (mBareLobbySeconds > EFFECT_SECONDS && !mBroken)
        mBroken = fmt::format("the lobby has been hidden with no popup over it for {:.1f} s", mBareLobbySeconds);
}

void Monkey::noteBalances() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    std::string balances = fmt::format("player {:.0f}", player ? player->getCoins() : -1.0);
    try {
        if (!mOptions.offline)
            balances += fmt::format(", server {}", mGame->controls().player().coins);
    } catch (const server::ServerError&) {
        // No account has logged in yet.
    }
    if (balances != mBalances)
        record("coins: " + (mBalances = balances));
}

void Monkey::act() {
    if (mGame->flow().state() == SlotsFlow::STATE_GAME && !mOptions.offline && mRandom.next() < LUCKY_CHANCE)
        forceLuck();
    // The change that a late friends list hurried has come: the new account turns to its social popups rather than
    // change again.
    const bool oldFriendsLate = mAccountTroubles && mAccountTroubles->holdsAnOldFriendsList();
    if (mGame->desktop().hasOpenAlert()) {
        answerAlert();
    } else if (mOptions.offline && mRandom.next() < OUT_OF_SYNC_CHANCE) {
        record("out of sync");
        mGame->pressKey(OUT_OF_SYNC_KEY);
    } else if (mOptions.idle && mRandom.next() < (isWaiting() ? IDLE_CHANCE_WHILE_WAITING : IDLE_CHANCE)) {
        idlePastTheInterval();
    } else if (oldFriendsLate && mRandom.next() < SOCIAL_CHANCE) {
        askTheSocialPopups();
    } else if (!oldFriendsLate && mAccountTroubles && mAccountTroubles->holdsALateReply() &&
               mRandom.next() < HURRY_CHANCE) {
        changeAccount();
    } else {
        int roll = mRandom.below(std::accumulate(mWeights.begin(), mWeights.end(), 0));
        int action = 0;
        while (roll >= mWeights[action])
            roll -= mWeights[action++];
        switch (action) {
        case TAP_NAMED:
            tapSomethingNamed();
            break;
        case TAP_ANYWHERE:
            tapAnywhere();
            break;
        case DRAG_NAMED:
            dragFromSomethingNamed();
            break;
        case DRAG_ANYWHERE: {
            const Point from = anywhere();
            const Point to = anywhere();
            record(fmt::format("drag ({:.0f},{:.0f}) to ({:.0f},{:.0f})", from.x, from.y, to.x, to.y));
            mGame->drag(from, to, mRandom.between(0.05, 1));
            break;
        }
        case HOLD:
            holdSomethingNamed();
            break;
        case BACK:
            record("back");
            mGame->pressKey(KeyCode::BACK);
            break;
        case MINIMIZE:
            minimizeForAWhile();
            break;
        case IDLE: {
            const double seconds = mRandom.between(1, 10);
            record(fmt::format("idle {:.1f} s", seconds));
            mGame->wait(seconds);
            break;
        }
        case SCRATCH:
            scratchACard();
            break;
        case SHOP:
            shopSomething();
            break;
        case ACCOUNT:
            changeAccount();
            break;
        default:
            restartGame("killed");
            return;
        }
    }
    mGame->wait(mRandom.between(0.05, 1.5));
    if (mGame->runtime().exitStatus())
        restartGame("the game quit");
}

void Monkey::forceLuck() {
    const auto& [name, outcome] = LUCK[mRandom.below(static_cast<int>(LUCK.size()))];
    record(fmt::format("luck: {}", name));
    mGame->controls().forceSpin(outcome);
}

void Monkey::tapSomethingNamed() {
    const DisplayObject* target = pickTouchable();
    if (!target)
        return tapAnywhere();
    const Point point = mGame->pointOn(*target);
    record(fmt::format("tap {} ({:.0f},{:.0f})", target->name(), point.x, point.y));
    mGame->tap(point);
}

void Monkey::tapAsStepOf(std::string_view mix, const DisplayObject& target) {
    const Point point = mGame->pointOn(target);
    record(fmt::format("{}: tap {} ({:.0f},{:.0f})", mix, target.name(), point.x, point.y));
    mGame->tap(point);
}

const DisplayObject* Monkey::drawAmong(const std::vector<const DisplayObject*>& found,
                                       const std::function<bool(const DisplayObject&)>& fits) {
    std::vector<const DisplayObject*> targets;
    std::ranges::copy_if(found, std::back_inserter(targets),
                         [&](const DisplayObject* object) { return fits(*object); });
    return targets.empty() ? nullptr : targets[mRandom.below(static_cast<int>(targets.size()))];
}

void Monkey::tapAnywhere() {
    const Point point = anywhere();
    record(fmt::format("tap ({:.0f},{:.0f})", point.x, point.y));
    mGame->tap(point);
}

void Monkey::dragFromSomethingNamed() {
    const DisplayObject* target = pickTouchable();
    if (!target)
        return tapAnywhere();
    constexpr double FARTHEST = 400;
    const Point from = mGame->pointOn(*target);
    const Point to{from.x + mRandom.between(-FARTHEST, FARTHEST), from.y + mRandom.between(-FARTHEST, FARTHEST) / 2};
    record(fmt::format("drag {} by ({:.0f},{:.0f})", target->name(), to.x - from.x, to.y - from.y));
    mGame->drag(from, to, mRandom.between(0.05, 1));
}

void Monkey::holdSomethingNamed() {
    const DisplayObject* target = pickTouchable();
    const Point point = target ? mGame->pointOn(*target) : anywhere();
    const double seconds = mRandom.between(0.3, 4);
    record(fmt::format("hold {} ({:.0f},{:.0f}) {:.1f} s", target ? target->name() : "", point.x, point.y, seconds));
    mGame->press(point);
    mGame->wait(seconds);
    mGame->release();
}

void Monkey::scratchACard() {
    const ScratchCard* card = nullptr;
    for (const DisplayObjectPtr& object : mGame->allShown()) {
        if ((card = dynamic_cast<const ScratchCard*>(object.get())))
            break;
    }
    if (!card)
        return tapSomethingNamed();
    const int row = mRandom.below(ScratchCard::CARD_ROWS);
    record(fmt::format("scratch row {}", row));
    if (!ScratchHand(*mGame).scratchRow(*card, row))
        record("scratch: the card went away under the hand");
}

void Monkey::shopSomething() {
    const std::vector<const DisplayObject*> found = touchables();
    // The nearest step that can be taken, so that purchases get through to the store and its answer.
    for (const std::span<const std::string_view> names : SHOP_STEPS) {
        const std::string_view name = names[mRandom.below(static_cast<int>(names.size()))];
        if (const DisplayObject* target =
                drawAmong(found, [&](const DisplayObject& object) { return kindOf(object.name()) == name; })) {
            tapAsStepOf("shop", *target);
            return;
        }
    }
    tapSomethingNamed();
}

void Monkey::changeAccount() {
    const std::vector<const DisplayObject*> found = touchables();
    // One of that kind within the container, drawn at random; null for none.
    const auto pick = [&](std::string_view kind, const DisplayObject& container) {
        return drawAmong(found, [&](const DisplayObject& object) {
            return kindOf(object.name()) == kind && object.isWithin(container);
        });
    };
    const auto tap = [&](const DisplayObject& target) { tapAsStepOf("accounts", target); };
    const DisplayObject& stage = mGame->stage();
    // The nearest step first: the social network's dialog, the confirmation, the preferences, the way to them.
    if (const auto dialog = mGame->find(SimulatedDialogs::NAME)) {
        const std::string_view answer = DIALOG_ANSWERS[mRandom.below(static_cast<int>(DIALOG_ANSWERS.size()))];
        if (const DisplayObject* button = pick(answer, *dialog))
            return tap(*button);
    }
    for (const DisplayObjectPtr& object : mGame->allShown()) {
        const DisplayObject* confirm =
            dynamic_cast<const PopupConfirmFacebook*>(object.get()) ? pick("btn_common_l", *object) : nullptr;
        if (confirm)
            return tap(*confirm);
    }
    if (const auto preferences = mGame->find(SlotsComponentName::POPUP_PREFERENCES)) {
        const bool late = mAccountTroubles && mAccountTroubles->holdsALateReply();
        const auto knobs = mGame->findAll(std::string(SlotsComponentName::POPUP_PREFERENCES) + "/knob");
        if (!knobs.empty() && mRandom.next() < (late ? SWITCH_CHANCE_WHILE_LATE : SWITCH_CHANCE)) {
            const DisplayObject& knob = *knobs[mRandom.below(static_cast<int>(knobs.size()))];
            const DisplayObject* hit = mGame->stage().hitTest(mGame->pointOn(knob));
            if (hit && knob.parent() && hit->isWithin(knob.parent()))
                return tap(knob);
        }
        if (const DisplayObject* button = pick("btn_fb_connect", *preferences)) {
            const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
            if (mAccountTroubles && connector && !connector->isLoggedWith(Platform::FACEBOOK))
                mAccountTroubles->fillInTheLoginForm();
            return tap(*button);
        }
    }
    const int state = mGame->flow().state();
    if (const DisplayObject* way = pick(state == SlotsFlow::STATE_GAME ? "btn_back" : "btn_preferences", stage))
        return tap(*way);
    tapSomethingNamed();
}

void Monkey::askTheSocialPopups() {
    if (mGame->isShown(SimulatedDialogs::NAME)) {
        const double seconds = mRandom.between(1, LONGEST_OPEN_DIALOG_SECONDS);
        record(fmt::format("social: leave the dialog open {:.1f} s", seconds));
        mGame->wait(seconds);
        return;
    }
    const std::vector<const DisplayObject*> found = touchables();
    const DisplayObjectPtr popup = mGame->find(SlotsComponentName::POPUP_SOCIAL);
    for (const SocialStep& step : SOCIAL_STEPS) {
        if (step.inThePopup && !popup)
            continue;
        const auto fits = [&](const DisplayObject& object) {
            return std::ranges::find(step.kinds, kindOf(object.name())) != step.kinds.end() &&
                   (!step.inThePopup || object.isWithin(*popup));
        };
        if (const DisplayObject* target = drawAmong(found, fits)) {
            tapAsStepOf("social", *target);
            return;
        }
    }
    tapSomethingNamed();
}

void Monkey::minimizeForAWhile() {
    const double seconds = mRandom.between(0.5, 30);
    record(fmt::format("minimise {:.1f} s", seconds));
    mMinimized = true;
    mGame->minimize();
    mGame->wait(seconds);
    mGame->restore();
    mMinimized = false;
}

void Monkey::idlePastTheInterval() {
    const double seconds = IDLE_INTERVAL_SECONDS + mRandom.between(0, LONGEST_IDLE_PAST_INTERVAL);
    record(fmt::format("idle past the interval {:.1f} s", seconds));
    mAway = true;
    mGame->wait(seconds);
    mAway = false;
}

void Monkey::shortenTheInactivityInterval() {
    const auto& sent = mGame->tasks().all();
    for (; mTasksSeen < sent.size(); ++mTasksSeen) {
        const TaskRecorder::Record& task = sent[mTasksSeen];
        if (task.task == CNotificationTask::APPLICATION_CREATE_INACTIVITY_TIMER &&
            task.data["inactivityInterval"].toNumber() != IDLE_INTERVAL_SECONDS) {
            mGame->send(CNotificationTask::APPLICATION_CREATE_INACTIVITY_TIMER,
                        {{"inactivityInterval", IDLE_INTERVAL_SECONDS}});
        }
    }
}

void Monkey::answerAlert() {
    const std::vector<std::string> buttons = mGame->desktop().openAlertButtons();
    const std::string& button = buttons[mRandom.below(static_cast<int>(buttons.size()))];
    record(fmt::format("alert \"{}\": {}", mGame->desktop().alerts.back().message, button));
    mGame->desktop().answerAlert(button);
}

void Monkey::restartGame(std::string_view why) {
    record(fmt::format("start again: {}", why));
    ++mRestarts;
    mWallMs = mGame->clock().wallMs();
    mGame.reset();
    startGame();
}

void Monkey::checkAtRest() {
    ++mRestChecks;
    mWeather.calm();
    mResting = true;
    record("rest");
    const double from = mPlayedSeconds;
    const double until = mPlayedSeconds + REST_SECONDS;
    std::string differences;
    // Every reason for which the game was not at rest, in the order first seen, and when: a game that fails at rest
    // often changed its reason on the way, and the first tells most.
    std::vector<std::pair<std::string, double>> reasons;
    double helpedAt = mPlayedSeconds;
    // A rule broken while the game comes to rest, a lock that has lasted too long above all, is told as soon as it is.
    while (mPlayedSeconds < until && !mBroken) {
        const int state = mGame->flow().state();
        if (mGame->desktop().hasOpenAlert()) {
            answerAlert();
        } else if (mGame->runtime().exitStatus()) {
            restartGame("the game quit");
        } else if ((state == SlotsFlow::STATE_MENU || state == SlotsFlow::STATE_GAME) && !isLocked() &&
                   mGame->network().pending() == 0) {
            differences = differencesAtRest();
            if (differences.empty())
                break;
        } else {
            differences = fmt::format("the game never comes to rest: it stays in state {}{}{}", state,
                                      isLocked() ? ", locked" : "",
                                      mGame->network().pending() > 0 ? ", with requests under way" : "");
        }
        if (!differences.empty() && std::ranges::find(reasons, differences, &Reason::first) == reasons.end())
            reasons.emplace_back(differences, mPlayedSeconds - from);
        // A game that does not settle by itself may wait for the player: at the login, or with an offer to reload.
        if (mPlayedSeconds - helpedAt >= HELP_SECONDS) {
            helpedAt = mPlayedSeconds;
            const auto way = std::ranges::find_if(
                WAY_ON, [this](const char* name) { return mGame->canTap(name) && !ShopTroubles::buys(*mGame, name); });
            if (way != WAY_ON.end()) {
                record(fmt::format("rest: tap {}", *way));
                mGame->tap(*way);
            }
        }
        mGame->wait(REST_LOOK_SECONDS);
    }
    mResting = false;
    if (mBroken)
        return;
    if (!differences.empty())
        fail(fmt::format("at rest {}{}", differences, reasonsBefore(reasons, differences)));
    const ProfilePlayer& player = mGame->player();
    record(fmt::format("at rest: coins {:.0f}, experience {:.0f}, {} power-ups, {} store purchases", player.getCoins(),
                       player.getXP(), player.getPowerupsTotal(), mLedger->paidCount()));
}

std::string Monkey::differencesAtRest() {
    // Offline there is no server to agree with.
    std::string differences = mOptions.offline ? "" : balanceDifferences();
    for (auto watch = mWatches.begin(); differences.empty() && watch != mWatches.end(); ++watch)
        differences = (*watch)->differencesAtRest(*mGame);
    return differences;
}

std::string Monkey::balanceDifferences() const {
    // The client plays the tutorial alone, and the server books it once it is over.
    if (!mGame->controls().player().tutorialCompleted)
        return {};
    return differencesFromServer(*mGame);
}

bool Monkey::isLocked() const {
    return mGame->isShown(SlotsComponentName::SCREEN_LOCK) || Checkout(*mGame).isLocked();
}

bool Monkey::isWaiting() const {
    return isLocked() || isLoading() || mGame->isShown(SimulatedDialogs::NAME);
}

bool Monkey::isPaused() const {
    return mGame->flow().state() == SlotsFlow::STATE_PAUSED;
}

bool Monkey::isLoading() const {
    const int state = mGame->flow().state();
    return state == SlotsFlow::STATE_INIT || state == SlotsFlow::STATE_LOADING;
}

std::vector<const DisplayObject*> Monkey::touchables() const {
    std::vector<const DisplayObject*> found;
    Stage& stage = mGame->stage();
    for (const DisplayObjectPtr& object : mGame->allShown()) {
        if (object->name().empty() || !answersTouches(*object))
            continue;
        const DisplayObject* hit = stage.hitTest(mGame->pointOn(*object));
        if (hit && hit->isWithin(*object))
            found.push_back(object.get());
    }
    return found;
}

const DisplayObject* Monkey::pickTouchable() {
    // By kind first, so that twenty line buttons are not twenty times as likely as the lever.
    std::vector<std::vector<const DisplayObject*>> kinds;
    std::vector<std::string> kindNames;
    for (const DisplayObject* object : touchables()) {
        const std::string kind = kindOf(object->name());
        const auto known = std::ranges::find(kindNames, kind);
        if (known == kindNames.end()) {
            kindNames.push_back(kind);
            kinds.push_back({object});
        } else {
            kinds[known - kindNames.begin()].push_back(object);
        }
    }
    if (kinds.empty())
        return nullptr;
    const auto& kind = kinds[mRandom.below(static_cast<int>(kinds.size()))];
    return kind[mRandom.below(static_cast<int>(kind.size()))];
}

Point Monkey::anywhere() {
    return {mRandom.between(0, mGame->stage().stageWidth()), mRandom.between(0, mGame->stage().stageHeight())};
}

void Monkey::record(std::string line) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    mTrace.push_back(fmt::format("{} {:.2f} [{} {:.0f}] {}", mStep, mPlayedSeconds, mGame ? mGame->flow().state() : -1,
                                 player ? player->getCoins() : -1.0, line));
}

template <class Call>
void Monkey::guarded(std::string_view what, const Call& call) {
    try {
        call();
    } catch (const MonkeyFailure&) {
        throw;
    } catch (const std::exception& error) {
        fail(fmt::format("{} let escape: {}", what, error.what()));
    }
    if (mBroken)
        fail(*mBroken);
}

void Monkey::fail(std::string_view why) const {
    const auto shown = std::span(mTrace).last(std::min<std::size_t>(mTrace.size(), STEPS_SHOWN_ON_FAILURE));
    throw MonkeyFailure(fmt::format("The monkey of seed {} broke a rule at step {}, {:.1f} game minutes in: {}\n"
                                    "Play it again with VESPRY_MONKEY_SEED={} VESPRY_MONKEY_MINUTES={}\n"
                                    "Its last steps:\n{}",
                                    mOptions.seed, mStep, mPlayedSeconds / 60, why, mOptions.seed, mOptions.minutes,
                                    fmt::join(shown, "\n")));
}

} // namespace vespry
