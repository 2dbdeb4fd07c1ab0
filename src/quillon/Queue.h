#pragma once

#include "quillon/Tracking.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace quillon {

/// The records that wait to be sent, oldest first.
class Queue {
public:
    /// Does nothing when that very record is waiting already.
    void addMessage(std::shared_ptr<Tracking> record) {
        if (std::ranges::find(mRecords, record) == mRecords.end())
            mRecords.push_back(std::move(record));
    }

    /// The queue must not be empty.
    std::shared_ptr<Tracking> pop() {
        auto oldest = std::move(mRecords.front());
        mRecords.pop_front();
        return oldest;
    }

    std::size_t getSize() const { return mRecords.size(); }
    bool isEqualToOldestElement(const Tracking& record) const {
        return !mRecords.empty() && mRecords.front().get() == &record;
    }

private:
    std::deque<std::shared_ptr<Tracking>> mRecords;
};

} // namespace quillon
