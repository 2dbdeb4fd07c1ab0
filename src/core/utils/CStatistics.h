#pragma once

namespace vespry {

/// The frame rate, measured in samples of just over a second, and whether it is good enough for costly effects.
class CStatistics {
public:
    /// The least share of the intended frame rate that counts as high performance.
    static constexpr double HIGH_THRESHOLD = 0.85;
    /// Samples needed before performance is judged.
    static constexpr int DISCARD_SAMPLES = 5;

    void update(int dt);

    /// Of the sample that is still open.
    double fps() const;
    double fpsAvg() const { return mFrameAverage; }
    bool quality(double intendedFrameRate) const;

private:
    int mFrameCount = 0;
    int mTotalTimeMs = 0;
    int mTotalSamples = 0;
    double mFrameAverage = 0;
};

} // namespace vespry
