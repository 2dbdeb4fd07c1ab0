#pragma once

#include "slots/machine/ForcedSpin.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vespry {

class MechanicDefinition;
struct XmlNode;

/// A description of a spin that lacks what every spin needs.
class SpinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads spins from the forms in which they reach the game, and plays the two local lists of them in turn: the spins
/// of offline play and those of the tutorial.
class SpinsSystem {
public:
    static constexpr std::array<const char*, 1> FILES_ARRAY = {"spins"};
    static constexpr char TUTORIAL_FILE[] = "tutorial_spins_new";

    /// The symbols of the top, middle and bottom rows, left to right.
    using Window = std::array<std::array<int, ForcedSpin::REEL_COUNT>, 3>;

    /// From the server's answer. Throws a `SpinError` when it has no "row0"; bad values read as 0.
    static std::shared_ptr<Spin> getSpinFromObject(const Value& object);
    /// Always throws.
    [[noreturn]] static std::shared_ptr<Spin> getSpinFromXML(const XmlNode& element);
    /// Throws a `SpinError` unless it has three rows of five symbols.
    static std::shared_ptr<TutorialSpin> getTutorialSpinFromObject(const Value& object,
                                                                   const MechanicDefinition& mechanic);
    /// From the real-money service's answer to a bet, whose window the caller has read.
    static std::shared_ptr<BetableSpin> getBetableSpinFromBetResponse(const Window& window, const Value& bet);

    /// All machines share the lists, so the skin makes no difference.
    void setSkin(std::string_view /*skin*/ = {}) {}
    /// These two take their list from the loaded resources.
    void init(int fileIndex = 0);
    void initTutorial(const MechanicDefinition& mechanic);
    void readSpins(const XmlNode& document);
    void readTutorialSpins(const XmlNode& document, const MechanicDefinition& mechanic);

    /// These two go round and round, and throw `std::logic_error` when their list is empty.
    std::shared_ptr<Spin> getNextSpin(int reelCount);
    std::shared_ptr<TutorialSpin> getNextTutorialSpin();

private:
    /// By reel count.
    std::map<int, std::vector<std::shared_ptr<Spin>>> mSpins;
    std::vector<std::shared_ptr<TutorialSpin>> mTutorialSpins;
    int mCurrentSpinIndex = -1;
    int mCurrentTutorialSpinIndex = -1;
};

} // namespace vespry
