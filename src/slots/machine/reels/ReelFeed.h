#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

namespace vespry {

class MechanicDefinition;

/// Decides which symbol enters a reel at the top: those of the drawn strip while it runs free, and then, from the
/// bottom row upwards, those of its stop.
class ReelFeed {
public:
    static constexpr int ROWS = 3;
    static constexpr int NO_ROW = -1;

    /// One stop on the real strip.
    struct Stop {
        /// The strip position of the top row.
        int target = 0;
        /// By how many rows the reel first misses the target.
        int offset = 0;
        int wildRow = NO_ROW;
        int scatterRow = NO_ROW;
        int bonusRow = NO_ROW;
        /// Milliseconds from the start of the search until the stop's symbols may enter.
        double delay = 0;
        /// One of the `Reel::EFFECT_` codes.
        int effect = 0;
    };

    struct Entry {
        int symbol = 0;
        /// The cell that takes it is to come to rest in the top row.
        bool isTarget = false;
    };

    /// Neither strip may be empty.
    ReelFeed(std::vector<int> realStrip, std::vector<int> drawnStrip, const MechanicDefinition& mechanic,
             int symbolCount);

    void setSkullMode(bool on) { mSkullMode = on; }

    void setFinalStop(const Stop& stop) { mFinalSpinValues = stop; }
    void addStall(const Stop& stop) { mFakeSpinValues.push_back(stop); }
    bool hasStall() const { return !mFakeSpinValues.empty(); }
    void dropStall();
    /// Puts the oldest stall in force, or else the final stop.
    const Stop& beginSearch();
    /// Puts a window of the given symbols in force, top to bottom.
    void force(const std::array<int, ROWS>& window, int offset);

    int nextRunningSymbol();
    Entry nextStopSymbol();

    /// What the stop or the forced window in force shows once the reel has settled.
    int symbolAtRow(int row) const;
    int symbolAtRow(const Stop& stop, int row) const;
    int offset() const { return mCurrentSpinValues ? mCurrentSpinValues->offset : mForcedOffset; }
    int effect() const { return mCurrentSpinValues ? mCurrentSpinValues->effect : 0; }

    int drawnSymbol(int position) const;

private:
    Entry nextForcedSymbol();
    int nextFiller();
    int wrap(int position) const;
    int shownWild() const { return mSkullMode ? mSkullSymbol : mWildSymbol; }

    std::vector<int> mSequence;
    std::vector<int> mFakeSequence;
    int mSymbolCount;
    int mWildSymbol;
    int mScatterSymbol;
    int mBonusSymbol;
    int mSkullSymbol;
    bool mSkullMode = false;
    /// The strip position of the next cell that runs free.
    int mNextSequenceFigure;

    Stop mFinalSpinValues;
    std::deque<Stop> mFakeSpinValues;
    std::optional<Stop> mCurrentSpinValues;
    /// The strip position of the next cell that belongs to the stop.
    int mNextStopFigure = 0;

    std::array<int, ROWS> mForcedWindow{};
    int mForcedOffset = 0;
    /// Rows of the forced window, counting down; those beyond its three are fillers.
    int mNextForcedRow = -1;
    int mLastForcedRow = 0;
};

} // namespace vespry
