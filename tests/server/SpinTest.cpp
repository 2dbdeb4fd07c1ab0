/*
 * Plays spins, powerups, bonus games and jackpots against a test server and checks the answers
 * against the rules and against each other. edit() prepares the stored player, forceSpin() settles
 * what a spin shows, and client.act() sends an action as the game does. visibleWins() works out
 * anew from the window in an answer what it should pay. The longest test also keeps ClientBooks, a
 * second account of coins, experience and free spins, and compares it after each spin. Balance,
 * free spins and a running powerup carry over from one call to the next, so the order within a
 * test matters.
 */
#include "ClientView.h"
#include "ServerFixture.h"
#include "base/Numbers.h"

#include <fmt/format.h>

namespace vespry::server {
namespace {

class SpinTest : public ServerFixture {
protected:
    // The stock comes first, since a powerup that is not in stock is refused.
    void fire(const std::string& sku) {
        edit([&](Player& player) { ++player.powerups[sku]; });
        client.act("powup", ValueMap{{"sku", sku}});
    }

    // The mechanic has to be the one of that machine; a spin that names another is refused as
    // invalid.
    ValueMap on(const std::string& sku) {
        return with(spinArgs(), {{"machine", sku}, {"mechanic", rules.machines.get(sku).mechanic}});
    }

    const Machine& machine = rules.machines.get("000");
};

/// The books that the game keeps by itself while it plays.
struct ClientBooks {
    Coins coins = 0;
    std::int64_t xp = 0;
    int freeSpins = 0;
    Powerup powerup;
    // Tells whether the powerup above is still at work; that field keeps its value after the last
    // spin.
    int spinsLeft = 0;
    int multiplier = 2;

    // Expects the state from before the spin. The effect is settled before spinsLeft goes down, so
    // that the last spin of a powerup still has it, and whether the spin was free is asked before
    // freeSpins changes.
    void book(const Value& spin, int lines, Coins bet) {
        const std::string effect = spinsLeft > 0 || powerup.effectName == "turbo" ? powerup.effectName : "";
        if (freeSpins == 0) {
            coins -= lines * bet;
            xp += lines * bet;
        }
        // Turbo is used up by paid spins only; the others also count down during free spins.
        if (freeSpins == 0 || effect != "turbo")
            spinsLeft = std::max(spinsLeft - 1, 0);
        // The free spin being played is taken off before new ones are added; the maximum keeps a
        // paid spin from taking the count below zero.
        freeSpins = std::max(freeSpins - 1, 0) + spin["freespins"].toInt();

        // A jackpot prize is already in coins, while line prizes are multiples of the bet.
        Coins income = prizeSum(spin) * (spin["jackpotWin"].truthy() ? 1 : bet);
        if (effect == "multiply")
            income *= toInt(powerup.factor);
        // Pays the stake back after a spin without a win, even if that spin was free.
        if (effect == "refund" && income == 0)
            income = lines * bet;
        // Wins in a row are paid at 2, 3, 4 and then 4 times; a spin without a win sets it back to
        // 2.
        if (effect == "incremult") {
            income *= multiplier;
            multiplier = income == 0 ? 2 : std::min(multiplier + 1, 4);
        }
        coins += income;
    }
};

TEST_F(SpinTest, AnHonestClientIsNeverRefusedAndItsBooksAlwaysAgree) {
    edit([&](Player& player) {
        player.coins = 10'000'000;
        for (const auto& [sku, powerup] : rules.powerups)
            player.powerups[sku] = 4;
    });
    const Value opening = client.act("zero");
    ClientBooks books{.coins = opening["coins"].toInt64()};
    Value next = opening["powup"];
    const Level* level = &rules.level(1);
    int bonusGames = 0;
    int lines = 10;
    std::string bet = "bet_0";

    for (int i = 0; i < 700; ++i) {
        // The wager changes only between paid spins, because free spins are paid at the wager that
        // won them and the books have to reckon with the same one.
        if (books.freeSpins == 0) {
            lines = 1 + i % 10;
            // bet_1 is refused at level 1.
            bet = level->number > 1 ? "bet_1" : "bet_0";
        }
        // A new powerup waits until the last one has run out, as the books can follow only one.
        if (books.freeSpins == 0 && books.spinsLeft == 0 && i % 4 == 0 && !player().powerups.empty()) {
            // Has to be read before the answer below replaces next with the powerup that the
            // server offers after this one.
            books.powerup = rules.powerups.get(next.toText());
            books.spinsLeft = books.powerup.spins;
            books.multiplier = 2;
            next = client.act("powup", ValueMap{{"sku", next}})["sku"];
        }
        const Value spin = client.act("spin", spinArgs(lines, bet));
        SCOPED_TRACE(spin.toText());
        books.book(spin, lines, rules.bets.get(bet));
        ASSERT_EQ(spin["prizes"].list(), visibleWins(machine, spin, lines));
        ASSERT_EQ(spin["coins"], books.coins);
        ASSERT_EQ(spin["xp"], books.xp);
        ASSERT_EQ(spin.has("isbonus"), reelsWith(spin["bonus"]) >= 3);

        if (spin.has("isbonus")) {
            // The first bonus game is played, the second skipped, and so on in turn.
            const bool skip = ++bonusGames % 2 == 0;
            // One coin below the most that is accepted, which shows that the reported sum is paid
            // and not the full prize. A skipped game pays back the stake instead, although the
            // report says 0.
            const Coins reward = spin["bonusprize"].toInt64() * rules.bets.get(bet) - 1;
            books.coins += skip ? lines * rules.bets.get(bet) : reward;
            client.act("addMGCoins", ValueMap{{"skip", skip}, {"coins", skip ? 0 : reward}});
        }
        // Levels are compared by address, which works because both lookups refer to entries in the
        // same rules. The reward has to be booked before the next spin, whose balance includes it.
        if (&rules.levelByXp(books.xp) != level) {
            level = &rules.levelByXp(books.xp);
            books.coins += level->rewardCoins;
            client.act("levelUp", ValueMap{{"newLevelSku", level->sku}});
        }
    }
    EXPECT_EQ(player().coins, books.coins);
    EXPECT_EQ(player().powerupsUsed, 32);
    EXPECT_GE(bonusGames, 2);
    EXPECT_GE(level->number, 4);
}

TEST_F(SpinTest, TheDrawDependsOnNeitherTheBalanceNorEarlierSpins) {
    // Takes only what the draw decides. Coins and experience differ between the two accounts and
    // would make the comparison fail.
    const auto windowOf = [](const Value& spin) {
        ValueMap window;
        for (const char* key : {"row0", "wilds", "scatters", "bonus", "prizes", "freespins", "bonusprize"})
            window.set(key, spin[key]);
        return Value(window);
    };
    const auto play = [&](ProtocolClient& player) {
        // Set anew for each run, so that both accounts play the same forty draws.
        controls().setSeed(5);
        ValueList windows;
        for (int i = 0; i < 40; ++i)
            windows.push_back(windowOf(player.act("spin", spinArgs())));
        return windows;
    };
    edit([](Player& player) { player.coins = 1'000'000; });
    const ValueList first = play(client);

    ProtocolClient rich = client;
    rich.join(rich.newDevice());
    controls().editPlayer([](Player& player) { player.coins = 3'000'000'000; }, std::stoll(rich.uid));
    // Gives the second account a history of wins and losses that the first did not have.
    for (const auto lines : {ForcedSpin::BIG_WIN, ForcedSpin::LOSS, ForcedSpin::FIVE_IN_A_ROW}) {
        controls().forceSpin({lines});
        rich.act("spin", spinArgs());
    }
    EXPECT_EQ(play(rich), first);
    // Two runs without a win would say little about the prizes, so at least one window has to pay.
    EXPECT_GT(std::ranges::count_if(first, [](const Value& window) { return !window["prizes"].list().empty(); }), 0);
}

TEST_F(SpinTest, ForcedSpinsShowWhatTheyPromise) {
    const auto force = [&](ForcedSpin::Lines lines) {
        const Value spin = forceSpin({lines});
        EXPECT_EQ(spin["prizes"].list(), visibleWins(machine, spin, 10));
        // Without scatters or bonus symbols no free spins or bonus game can carry over into the
        // next forced spin.
        EXPECT_EQ(reelsWith(spin["scatters"]) + reelsWith(spin["bonus"]), 0);
        for (const char* flag : {"isbonus", "jackpotWin", "isJackpotHot", "anc", "twist", "of", "row-1"})
            EXPECT_FALSE(spin.has(flag)) << flag;
        return spin;
    };
    EXPECT_EQ(prizeSum(force(ForcedSpin::LOSS)), 0);
    EXPECT_EQ(force(ForcedSpin::ONE_LINE)["prizes"].list().size(), 1u);
    EXPECT_GE(force(ForcedSpin::SEVERAL_LINES)["prizes"].list().size(), 2u);
    const Value wild = force(ForcedSpin::WITH_WILD);
    const auto line = std::ranges::find(machine.lines, wild["prizes"][0]["betline"].toText(), &PayLine::sku);
    ASSERT_NE(line, machine.lines.end());
    // std::ranges::equal is true here only if no reel has its wild on the row of the line. With
    // rows 1,1,1,1,1 and wilds -1,-1,1,-1,-1 the third reel matches, so it is false: a wild lies
    // on the line that won.
    EXPECT_FALSE(std::ranges::equal(perReel(wild["wilds"]), line->rows, std::not_equal_to()));
    EXPECT_THAT(force(ForcedSpin::FIVE_IN_A_ROW)["prizes"][0]["prize"].toInt(), testing::AnyOf(50, 60));
    EXPECT_GE(prizeSum(force(ForcedSpin::BIG_WIN)), rules.settings.bigWin);
    EXPECT_EQ(controls().actions().back().result["coins"], player().coins);
}

TEST_F(SpinTest, FreeSpinsAddUpCostNothingAndOutlastTheVisit) {
    EXPECT_EQ(forceSpin({.scatters = 3})["freespins"], 5);
    // With nothing left to stake, the next spin can only go through as a free one. Experience
    // stays at the 200 of the first, paid spin.
    edit([](Player& player) { player.coins = 0; });
    const Value again = forceSpin({.scatters = 5});
    EXPECT_EQ(again["freespins"], 15);
    EXPECT_EQ(again["coins"], 0);
    EXPECT_EQ(again["xp"], 200);
    // Five were won, one was played and won fifteen more: 5 - 1 + 15 = 19.
    EXPECT_EQ(client.act("zero")["freespins"], 19);
}

TEST_F(SpinTest, FreeSpinsWaitOnTheMachineThatWonThemAndPayAtTheWagerThatWonThem) {
    const auto opening = [&](const std::string& sku) { return client.act("zero", ValueMap{{"machine", sku}}); };
    const int won = forceSpin({.scatters = 3}, spinArgs(3, "bet_0"))["freespins"].toInt();
    ASSERT_GT(won, 0);

    const Value elsewhere = opening("002");
    EXPECT_EQ(elsewhere["freespins"], 0);
    EXPECT_FALSE(elsewhere.has("freespinsLines"));
    // The free spins of the other machine do not help here: this spin costs its full stake.
    const Value paid = forceSpin({}, on("002"));
    EXPECT_EQ(paid["coins"], elsewhere["coins"].toInt64() - 10 * rules.bets.get("bet_0"));

    const Value back = opening("000");
    EXPECT_EQ(back["freespins"], won);
    EXPECT_EQ(back["freespinsLines"], 3);
    EXPECT_EQ(back["freespinsBet"], "bet_0");
    // A free spin that asks for more is paid at what won it.
    const Value free = forceSpin({.lines = ForcedSpin::ONE_LINE}, spinArgs(10, "bet_1"));
    EXPECT_EQ(free["coins"], back["coins"].toInt64() + prizeSum(free) * rules.bets.get("bet_0"));
    EXPECT_EQ(free["freespins"], 0);
    EXPECT_EQ(opening("002")["freespins"], 0);
    EXPECT_EQ(opening("000")["freespins"], won - 1);

    // An account stored before free spins were kept by machine gives them to the next machine opened, at the wager
    // of their first spin.
    edit([](Player& player) {
        // Only the free spins are given, so the other fields copied below hold what fromJson()
        // leaves in them when they are absent.
        const Player old = Player::fromJson(R"({"freeSpins": 2})");
        player.spinState.freeSpins = old.spinState.freeSpins;
        player.machine = old.machine;
        player.freeSpinsLines = old.freeSpinsLines;
        player.freeSpinsBet = old.freeSpinsBet;
        player.waitingFreeSpins = old.waitingFreeSpins;
    });
    EXPECT_EQ(opening("002")["freespins"], 2);
    // The first spin settles the wager: one free spin is left afterwards, at four lines.
    forceSpin({}, with(on("002"), {{"lines", 4}}));
    EXPECT_EQ(opening("000")["freespins"], 0);
    const Value again = opening("002");
    EXPECT_EQ(again["freespins"], 1);
    EXPECT_EQ(again["freespinsLines"], 4);
}

TEST_F(SpinTest, ABonusGamePaysAtMostItsPrizeAndOnlyOnce) {
    const auto report = [](bool skip, Coins coins) { return ValueMap{{"skip", skip}, {"coins", coins}}; };
    // Without an open bonus game even a skip is refused.
    expectRefused(ErrorCode::VALIDATION_ERROR, "addMGCoins", report(true, 0));

    const Value spin = forceSpin({.bonusSymbols = 5, .bonusStages = 2});
    EXPECT_EQ(spin["playablestages"], 2);
    EXPECT_EQ(spin["bonusprize"], machine.bonusCourses[1].prize * 10 * 3);
    EXPECT_EQ(spin["coins"], rules.settings.initialCoins - 200);
    // The prize in the answer counts in bets, and bet_0 is 20 coins.
    const Coins prize = spin["bonusprize"].toInt64() * 20;
    // A refused report leaves the bonus game open, so the right one below is still paid.
    expectRefused(ErrorCode::VALIDATION_ERROR, "addMGCoins", report(false, prize + 1));
    expectRefused(ErrorCode::INVALID_PARAMETERS, "addMGCoins", report(false, -1));
    client.act("addMGCoins", report(false, prize));
    EXPECT_EQ(player().coins, spin["coins"].toInt64() + prize);
    expectRefused(ErrorCode::VALIDATION_ERROR, "addMGCoins", report(false, 1));
}

TEST_F(SpinTest, ABonusGameThatWasLeftCountsAsSkipped) {
    forceSpin({.bonusSymbols = 3});
    // The spin cost 200 and leaving its bonus game pays the stake back. The second visit pays
    // nothing more.
    EXPECT_EQ(client.act("zero")["coins"], rules.settings.initialCoins);
    EXPECT_EQ(client.act("zero")["coins"], rules.settings.initialCoins);
    expectRefused(ErrorCode::VALIDATION_ERROR, "addMGCoins", ValueMap{{"skip", false}, {"coins", 1}});
}

TEST_F(SpinTest, ABetMustBeValidAffordableAndOpenToThePlayer) {
    // Each entry spoils one argument of a valid spin. 4294967297 is 2^32 + 1 and would pass for
    // one line if it were cut to 32 bits.
    for (const ValueMap& change : std::vector<ValueMap>{{{"lines", 0}},
                                                        {{"lines", 11}},
                                                        {{"lines", 1.5}},
                                                        {{"lines", "10"}},
                                                        {{"lines", 4294967297.0}},
                                                        {{"bet", "bet_99"}},
                                                        {{"bet", 20}},
                                                        {{"machine", "010"}},
                                                        {{"mechanic", "mechanic_wild"}}})
        expectRefused(ErrorCode::INVALID_PARAMETERS, "spin", with(spinArgs(), change));
    expectRefused(ErrorCode::NOT_ENOUGH_EXPERIENCE, "spin", spinArgs(10, "bet_1"));
    // Ten lines at 20 coins cost 200: 199 is one short, and 200 is just enough and leaves 0.
    edit([](Player& player) { player.coins = 199; });
    expectRefused(ErrorCode::NOT_ENOUGH_CURRENCY, "spin", spinArgs());
    edit([](Player& player) { player.coins = 200; });
    EXPECT_EQ(forceSpin({})["coins"], 0);
}

TEST_F(SpinTest, MachinesOpenByLevelNeighboursSeasonOrPurchase) {
    // One point short of level 3. The paid spin below adds 200 and thereby opens machine 006.
    edit([&](Player& player) { player.xp = rules.level(3).minXp - 1; });
    for (const char* locked : {"006", "005", "009"})
        expectRefused(ErrorCode::NOT_ENOUGH_EXPERIENCE, "spin", on(locked));
    forceSpin({});
    EXPECT_EQ(client.codeOf("spin", on("006")), 0);

    // The social user's friends alone do not open 005; it takes the neighbour accepted below.
    client.call("api/mapping/add", client.newSocialUser().as("targetPlatform"));
    expectRefused(ErrorCode::NOT_ENOUGH_EXPERIENCE, "spin", on("005"));
    client.call("api/neighbour/accept", {{"senderPlatformId", "elsie"}});
    EXPECT_EQ(client.codeOf("spin", on("005")), 0);

    controls().advanceTime(202 * DAY); // 3 January
    EXPECT_EQ(client.codeOf("spin", on("009")), 0);
    expectRefused(ErrorCode::NOT_ENOUGH_EXPERIENCE, "spin", on("008"));
    edit([](Player& player) { player.earlyUnlockedMachines = {"008"}; });
    EXPECT_EQ(client.codeOf("spin", on("008")), 0);
}

TEST_F(SpinTest, APowerupMustBeInStockAndEndsWithTheVisit) {
    edit([](Player& player) { player.powerups = {{"powerup_04", 1}, {"powerup_06", 1}}; });
    expectRefused(ErrorCode::NOT_ENOUGH_CURRENCY, "powup", ValueMap{{"sku", "powerup_02"}});
    expectRefused(ErrorCode::INVALID_PARAMETERS, "powup", ValueMap{{"sku", "powerup_99"}});
    EXPECT_EQ(client.act("powup", ValueMap{{"sku", "powerup_04"}})["sku"], "powerup_06");
    // With nothing left in stock, the answer names the powerup just used, yet asking for it again
    // is refused.
    EXPECT_EQ(client.act("powup", ValueMap{{"sku", "powerup_06"}})["sku"], "powerup_06");
    expectRefused(ErrorCode::NOT_ENOUGH_CURRENCY, "powup", ValueMap{{"sku", "powerup_06"}});
    // A losing spin costs nothing while the powerup runs. After "zero" starts a new visit, the
    // same spin costs 200.
    EXPECT_EQ(forceSpin({})["coins"], rules.settings.initialCoins);
    client.act("zero");
    EXPECT_EQ(forceSpin({})["coins"], rules.settings.initialCoins - 200);

    // Stock that arrives with a profile leaves the one named last on the client's button.
    edit([](Player& player) { player.powerups = {{"powerup_01", 1}}; });
    EXPECT_EQ(client.act("powup", ValueMap{{"sku", "powerup_06"}})["sku"], "powerup_01");
    expectRefused(ErrorCode::NOT_ENOUGH_CURRENCY, "powup", ValueMap{{"sku", "powerup_06"}});
}

TEST_F(SpinTest, TurboAwardsOneExtraSpinForEachOfTenCountedOnes) {
    fire("powerup_08");
    // Even turns are paid and win one free spin, odd turns play it. Twenty turns are thus ten
    // counted spins, each worth 200 experience, and the next paid one wins nothing.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(forceSpin({})["freespins"], 1 - i % 2) << i;
    EXPECT_EQ(player().xp, 10 * 200);
    EXPECT_EQ(forceSpin({})["freespins"], 0);
}

TEST_F(SpinTest, QuakeAnchorAndTwisterStartFromAWindowThatLoses) {
    for (const auto& [sku, key] : {std::pair{"powerup_02", "of"}, {"powerup_03", "anc"}, {"powerup_05", "twist"}}) {
        fire(sku);
        int shown = 0;
        for (int i = 0; i < 10; ++i) {
            // The forced win makes sure that the effect shows at once; the later spins are drawn
            // and may go without it.
            const Value spin = i == 0 ? forceSpin({ForcedSpin::ONE_LINE}) : client.act("spin", spinArgs());
            SCOPED_TRACE(spin.toText());
            if (!spin.has(key)) {
                EXPECT_GT(i, 0);
                continue;
            }
            ++shown;
            auto stops = perReel(spin["row0"]);
            auto wilds = perReel(spin["wilds"]);
            // Works back from the final window to the one shown first. A reel with a stop in
            // "row-1" began there; any other is moved back by its offset.
            for (int reel = 0; reel < REELS; ++reel) {
                const int offset = perReel(spin["of"], 0)[reel];
                const int stall = perReel(spin["row-1"])[reel];
                EXPECT_LE(std::abs(offset), 3);
                // With an anchor each reel but the anchored one has a first stop, with a twister
                // only the twisted reel, and with a quake none.
                EXPECT_EQ(stall >= 0, spin.has("anc") ? spin["anc"] != reel : spin["twist"] == reel);
                // Wraps around the strip: stop 1 with offset 3 gives -2, which on a strip of 30 is
                // stop 28.
                stops[reel] = stall >= 0 ? stall : wrapIndex(stops[reel] - offset, machine.stripLength(reel));
                wilds[reel] = stall >= 0 ? -1 : wilds[reel];
            }
            const Value first = with(spin.map(), {{"row0", fmt::format("{}", fmt::join(stops, ","))},
                                                  {"wilds", fmt::format("{}", fmt::join(wilds, ","))}});
            EXPECT_THAT(visibleWins(machine, first, 10), testing::IsEmpty());
        }
        EXPECT_GT(shown, 1) << key;
    }
}

TEST_F(SpinTest, JackpotsGrowTurnHotAndGoToAFriendWhenNobodyWins) {
    const Value first = client.act("jackpot");
    EXPECT_EQ(first.map().size(), rules.machines.size());
    for (const auto& [sku, jackpot] : first.map()) {
        EXPECT_GT(jackpot["amount"].toInt64(), 0) << sku;
        EXPECT_EQ(jackpot["isHot"], false) << sku;
    }
    const Coins staked = forceSpin({})["jackpotAmount"].toInt64();
    EXPECT_GT(staked, first["000"]["amount"].toInt64());
    controls().advanceTime(8 * SECOND);
    EXPECT_GT(controls().jackpot("000"), staked);

    controls().heatJackpot("000");
    EXPECT_EQ(forceSpin({})["isJackpotHot"], true);
    Value answer;
    // Time moves on a minute per round until somebody is named as the winner, for at most an hour.
    for (int minute = 0; minute < 60 && !answer.has("winner"); ++minute) {
        controls().advanceTime(MINUTE);
        answer = client.act("jackpot");
    }
    EXPECT_THAT(answer["winner"]["profilePic"].toText(), testing::StartsWith(server->baseUrl()));
    EXPECT_EQ(answer["000"]["isHot"], false);
    EXPECT_LT(answer["000"]["amount"].toInt64(), staked);
}

TEST_F(SpinTest, AJackpotPaysItsAmountInCoinsAndIsNewsToOthers) {
    // Joined before the win, so that this second player is there to hear of it.
    ProtocolClient other = client;
    other.join(other.newDevice());
    const Coins amount = controls().jackpot("000");
    const Value spin = forceSpin({.jackpot = true});

    EXPECT_EQ(spin["jackpotWin"], true);
    EXPECT_EQ(spin["prizes"], Value(ValueList{ValueMap{{"betline", "betline5_0"}, {"prize", amount}}}));
    // The amount is added as it is, not multiplied by the bet; only the stake of 200 comes off.
    EXPECT_EQ(spin["coins"], rules.settings.initialCoins - 200 + amount);
    EXPECT_EQ(controls().jackpot("000"), machine.jackpot.base);
    // The winner is not told of the win as news, but the other player is.
    EXPECT_FALSE(client.act("jackpot").has("winner"));
    EXPECT_EQ(other.act("jackpot")["winner"]["ts"], START);
    controls().advanceTime(10 * MINUTE);
    EXPECT_FALSE(other.act("jackpot").has("winner"));
}

} // namespace
} // namespace vespry::server
