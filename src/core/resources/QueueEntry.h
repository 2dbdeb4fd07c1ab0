#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace vespry {

class QueueAsset;
class QueueGroup;

/// How a load went, for the log.
struct LoadStatistics {
    std::int64_t startMs = 0;
    /// From the start until the first file was asked for.
    std::int64_t latencyMs = 0;
    std::int64_t totalMs = 0;
    std::size_t bytes = 0;

    int kilobitsPerSecond() const;
};

/// A node of the loading queue's tree: a group or an asset. What happens to a file travels up to the root.
class QueueEntry {
public:
    explicit QueueEntry(std::string id) : mId(std::move(id)) {}
    QueueEntry(const QueueEntry&) = delete;
    QueueEntry& operator=(const QueueEntry&) = delete;
    virtual ~QueueEntry() = default;

    const std::string& id() const { return mId; }
    const LoadStatistics& statistics() const { return mStatistics; }
    bool isIdle() const { return mState == State::Idle; }
    /// Also true while a file below has failed and waits to be tried again.
    bool isLoading() const { return mState == State::Loading; }
    bool isLoaded() const { return mState == State::Loaded; }

    /// The number of files in it.
    virtual int leafCount() const = 0;
    /// The number of its files whose contents take memory, also a buffer that an unloaded file still keeps.
    virtual int heldCount() const = 0;

    /// Does nothing unless the entry is idle. An entry without files completes inside the call.
    void start();
    /// Stops loading and releases the data; the entry can then be started again.
    void unload();

protected:
    virtual void onStart() = 0;
    virtual void onUnload() = 0;

    QueueGroup* parent() const { return mParent; }
    void beginTiming();
    void noteOpened();
    void noteBytes(std::size_t bytes);
    void noteFinished();
    void complete();

private:
    friend class QueueGroup;
    enum class State { Idle, Loading, Loaded };

    std::string mId;
    QueueGroup* mParent = nullptr;
    State mState = State::Idle;
    bool mOpened = false;
    LoadStatistics mStatistics;
};

} // namespace vespry
