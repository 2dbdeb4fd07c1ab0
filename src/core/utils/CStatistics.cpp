#include "core/utils/CStatistics.h"

namespace vespry {

namespace {

constexpr int MS_PER_SECOND = 1000;

} // namespace

void CStatistics::update(int dt) {
    mTotalTimeMs += dt;
    ++mFrameCount;
    if (mTotalTimeMs > MS_PER_SECOND) {
        ++mTotalSamples;
        mFrameAverage = (mFrameAverage * (mTotalSamples - 1) + fps()) / mTotalSamples;
        mFrameCount = 0;
        mTotalTimeMs = 0;
    }
}

double CStatistics::fps() const {
    return mTotalTimeMs > 0 ? static_cast<double>(mFrameCount) * MS_PER_SECOND / mTotalTimeMs : 0;
}

bool CStatistics::quality(double intendedFrameRate) const {
    return mTotalSamples < DISCARD_SAMPLES || mFrameAverage / intendedFrameRate >= HIGH_THRESHOLD;
}

} // namespace vespry
