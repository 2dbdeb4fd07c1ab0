/*
 * Alternates calm spells and storms on a clock that advance moves. brew draws a storm's figures,
 * places faults at the server and puts an interceptor before the network; calm takes all of that
 * away again. The interceptor reports back through a flag that the next advance turns into a
 * waiting time. All draws come from the one shared Random, so adding, removing or reordering a
 * draw changes the weather that a seed gives.
 */
#include "journeys/Weather.h"

#include "base/Json.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace vespry {

namespace {

constexpr double SHORTEST_CALM_SECONDS = 30;
constexpr double LONGEST_CALM_SECONDS = 180;
constexpr double SHORTEST_STORM_SECONDS = 5;
constexpr double LONGEST_STORM_SECONDS = 45;
constexpr double MOST_DROPPED = 0.4;
// At their highest the two chances add up to 0.9, so at least about a tenth of the requests pass
// untouched even in the worst storm.
constexpr double MOST_DELAYED = 0.5;
constexpr double LONGEST_DELAY_MS = 20000;
constexpr double OUTAGE_CHANCE = 0.3;
constexpr int MOST_SERVER_FAULTS = 4;
constexpr int MOST_HITS = 3;
/// The game drops a game reply that it cannot read and waits out its no-reply time-out of two minutes, then logs out.
constexpr double UNREADABLE_REPLY_WAIT_SECONDS = 125;

/// The beginnings of the server's routes; empty hits them all.
constexpr std::array ROUTES = {"", "game", "game", "api/", "social/", "store/", "whois", "tracking/"};
// Repeated entries weigh the draw: an empty action comes up two times in five, as does REPEATED
// among the kinds.
constexpr std::array ACTIONS = {"", "", "spin", "uprofile", "login"};
constexpr std::array KINDS = {server::Fault::HTTP_ERROR, server::Fault::LOST_REPLY, server::Fault::GARBLED_REPLY,
                              server::Fault::REPEATED, server::Fault::REPEATED};
constexpr std::array HTTP_CODES = {500, 502, 503, 404};

template <class List>
auto pick(Random& random, const List& list) {
    return list[random.below(static_cast<int>(list.size()))];
}

/// Whether the game could read the envelope of a game reply and the packet inside it. A failure is no reply at all.
bool isReadableGameReply(const HttpResponse& response) {
    if (!response.ok())
        return true;
    const auto envelope = Json::parse(response.body);
    if (!envelope)
        return false;
    // The packet is JSON text inside the envelope's JSON, so an envelope can parse while its
    // packet does not.
    const bool carriesAPacket = (*envelope)["service"] == "Command" && (*envelope)["response_code"].toInt() == 0;
    return !carriesAPacket || Json::parse((*envelope)["data"].toText()).has_value();
}

} // namespace

void Weather::attach(GameDriver& game) {
    mGame = &game;
    mStorm = mServerDown = mUnreadableReplySent = false;
    mUnreadableWaitLeft = 0;
    mSpell = 0;
    mSpellLength = mRandom.between(SHORTEST_CALM_SECONDS, LONGEST_CALM_SECONDS);
}

void Weather::advance(double seconds, bool staysCalm) {
    if (!mGame)
        return;
    mSpell += seconds;
    // Each unreadable reply starts the full wait again: with 25 seconds left, another one sets it
    // back to 125.
    mUnreadableWaitLeft = std::exchange(mUnreadableReplySent, false) ? UNREADABLE_REPLY_WAIT_SECONDS
                                                                     : std::max(0.0, mUnreadableWaitLeft - seconds);
    // Only a calm is held; a storm under way runs to its end. The spell's time still counts, so a
    // calm held past its length breaks at the first step that no longer holds it.
    if (staysCalm && !mStorm)
        return;
    // An outage has no end of its own and lasts until calm(). A step long enough to pass both the
    // outage's start and the storm's end takes the server down and brings it back at once.
    if (mStorm && !mServerDown && mOutageAt >= 0 && mSpell >= mOutageAt)
        setServerDown(true);
    if (mSpell < mSpellLength)
        return;
    if (mStorm)
        calm();
    else
        brew();
}

void Weather::calm() {
    if (!mGame)
        return;
    // Called during a calm, this notes nothing but still starts a new spell with a newly drawn
    // length.
    if (mStorm)
        note("calm");
    mStorm = false;
    mSpell = 0;
    mSpellLength = mRandom.between(SHORTEST_CALM_SECONDS, LONGEST_CALM_SECONDS);
    mGame->controls().clearFaults();
    mGame->network().intercept({});
    setServerDown(false);
}

void Weather::note(std::string_view change) {
    mChange += mChange.empty() ? "" : "; ";
    mChange += change;
}

std::string Weather::takeChange() {
    return std::exchange(mChange, {});
}

void Weather::brew() {
    mStorm = true;
    mSpell = 0;
    mSpellLength = mRandom.between(SHORTEST_STORM_SECONDS, LONGEST_STORM_SECONDS);
    mDropChance = mRandom.between(0, MOST_DROPPED);
    mDelayChance = mRandom.between(0, MOST_DELAYED);
    mLongestDelayMs = mRandom.between(0, LONGEST_DELAY_MS);
    mOutageAt = mRandom.next() < OUTAGE_CHANCE ? mRandom.between(0, mSpellLength) : -1;
    note(fmt::format("storm of {:.0f} s: {:.0f} % dropped, {:.0f} % delayed up to {:.1f} s, outage at {:.0f} s",
                     mSpellLength, mDropChance * 100, mDelayChance * 100, mLongestDelayMs / 1000, mOutageAt));
    addServerFaults();
    interceptRequests();
}

void Weather::addServerFaults() {
    for (int fault = mRandom.below(MOST_SERVER_FAULTS + 1); fault > 0; --fault) {
        // Braced initialisers are evaluated in the order written, which keeps these five draws in
        // a fixed order.
        const server::Fault made{.kind = pick(mRandom, KINDS),
                                 .route = pick(mRandom, ROUTES),
                                 .action = pick(mRandom, ACTIONS),
                                 .code = pick(mRandom, HTTP_CODES),
                                 .count = 1 + mRandom.below(MOST_HITS)};
        // Only the route "game" goes with an action. Another pairing, such as "api/" with "spin",
        // is left out and not drawn again, so a storm may have fewer faults than were drawn.
        if (!made.action.empty() && made.route != "game")
            continue;
        mGame->controls().addFault(made);
        note(
            fmt::format("fault {} on '{}' '{}' x{}", static_cast<int>(made.kind), made.route, made.action, made.count));
    }
}

void Weather::interceptRequests() {
    TestNetwork& network = mGame->network();
    network.intercept([this, &network](const HttpRequest& request) -> TestNetwork::Verdict {
        // Both numbers are drawn before anything is decided, so each request uses up the same
        // draws whatever becomes of it.
        const double roll = mRandom.next();
        const double delayMs = mRandom.between(0, mLongestDelayMs);
        // With a drop chance of 0.2 and a delay chance of 0.3, a roll of 0.1 drops the request,
        // 0.35 delays it and 0.7 lets it through at once. A dropped request is never forwarded.
        if (roll < mDropChance)
            return {HttpResponse::failure("the connection dropped"), delayMs};
        HttpResponse response = network.forward(request);
        if (request.url.ends_with("/game") && !isReadableGameReply(response))
            mUnreadableReplySent = true;
        return {std::move(response), roll < mDropChance + mDelayChance ? delayMs : 0};
    });
}

void Weather::setServerDown(bool down) {
    // Lets calm() ask for the server's return every time without a false "server up" in the trace.
    if (mServerDown == down)
        return;
    mServerDown = down;
    if (down) {
        mGame->localServer().stopListening();
        note("server down");
    } else {
        mGame->localServer().startListening();
        note("server up");
    }
}

} // namespace vespry
