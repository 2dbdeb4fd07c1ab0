#pragma once

#include "base/Value.h"

namespace vespry {

/// The wait for something that can be collected once in every period. Times are milliseconds.
class CollectTimer {
public:
    int period() const { return mPeriod; }
    void setPeriod(int period) { mPeriod = period; }

    /// Takes the server's word for how long ago the last collection was; without one, it is ready.
    void resume(const Value& timeSinceLastCollect);
    void restart();
    /// 0 when it is ready.
    double countdown() const;

private:
    int mPeriod = 0;
    double mReadyAt = 0;
};

} // namespace vespry
