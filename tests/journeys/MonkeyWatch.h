#pragma once

#include <optional>
#include <string>

namespace vespry {

class GameDriver;
struct GameOptions;

/// A rule that the monkey holds the game to, or a trouble that it brings, in a file of its own: told of every start
/// of the game and every frame, and asked what it found broken while the game plays and what differs once the game
/// is at rest. The monkey keeps a list of them, so that a new rule joins with one line.
///
///     class ReceiptsRule : public MonkeyWatch { ... };
///     mWatches.push_back(std::make_unique<ReceiptsRule>());  // in Monkey::addWatches
class MonkeyWatch {
public:
    virtual ~MonkeyWatch() = default;

    /// Before each start: what the watch must see from the game's first frame on goes into its options.
    virtual void prepare(GameOptions& /*options*/) {}
    /// After each start; the game before it is gone by then.
    virtual void attach(GameDriver& /*game*/) {}
    /// After every frame, by that much of the game's time. While the monkey rests, troubles brew nothing new, so that
    /// the game can come to rest.
    virtual void advance(double /*seconds*/, bool /*resting*/) {}
    /// A rule broken since the last call, told once.
    virtual std::optional<std::string> takeBroken() { return std::nullopt; }
    /// With the game at rest and the network well: what differs from the rule, empty when nothing does.
    virtual std::string differencesAtRest(GameDriver& /*game*/) { return {}; }
};

} // namespace vespry
