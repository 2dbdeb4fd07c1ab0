#include "support/LogCapture.h"
#include "support/Mutator.h"
#include "support/game/MachineGame.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

namespace vespry {
namespace {

// Whatever the server's answer to a spin turns into on the way, the spin ends, or the game offers to reload: it
// neither crashes nor waits for ever.
TEST(MutatedReplies, ADamagedSpinAnswerEndsTheSpinOrOffersToReload) {
    const LogCapture log;
    // A whole game a seed: a few of them keep the suite fast.
    for (const auto seed : std::span(Mutator::SEEDS).first(4)) {
        MachineGame game;
        Mutator mutator(seed);
        game.controls().addFault({.kind = server::Fault::REWRITTEN_REPLY,
                                  .route = "game",
                                  .action = "spin",
                                  .rewrite = [&](std::string body) { return mutator.json(body); }});
        game.controls().forceSpin({.lines = server::ForcedSpin::ONE_LINE});
        const int ended = game.tasks().count(SlotsNotificationTask::SPIN_END);
        game.startSpin();
        const auto settled = [&] {
            return game.tasks().count(SlotsNotificationTask::SPIN_END) > ended ||
                   game.tasks().count(CNotificationTask::SERVER_LOG_OUT_RESPONSE) > 0;
        };
        for (int second = 0; second < 150 && !settled(); ++second)
            game.wait(1);
        EXPECT_TRUE(settled()) << "seed " << seed << ": " << mutator.what();
        game.wait(5);
    }
}

} // namespace
} // namespace vespry
