#pragma once

#include "base/Singleton.h"
#include "base/Xml.h"
#include "core/builder/CBuildToken.h"
#include "core/notification/NotifyReceiver.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

class IBuildable;

/// Runs the build steps of a loading phase, trying one each frame and visiting the buildables in turn, so that one
/// that waits never blocks the others. It is empty again only when its smoothed progress has reached 100, which
/// makes every loading phase last at least a second.
class CBuilder : public Singleton<CBuilder>, public NotifyReceiver {
public:
    enum State { STATE_EMPTY, STATE_BUILDING, STATE_PAUSED };

    /// Queues the steps of a buildable that is neither built nor queued. Ignored once the builder has started.
    void build(IBuildable& buildable);
    /// Forgets the buildable, so that steps that name it wait for its successor.
    void unbuild(IBuildable& buildable);

    /// Files are kept across loading phases.
    void setFile(const std::string& name, XmlNode document);
    void removeFile(const std::string& name);

    void start();
    void pause() { mState = STATE_PAUSED; }
    void update(int dt);

    bool isBuilding() const { return mState == STATE_BUILDING; }
    bool isEmpty() const { return mState == STATE_EMPTY && mTokensToBuild.empty(); }
    /// Whether it has been handed over and has steps left.
    bool isPending(const IBuildable& buildable) const;
    /// From 0 to 100.
    int getProgress() const;
    /// What each pending buildable waits for, a line each.
    std::string describePending();

    std::string getName() const override { return "CBuilder"; }

private:
    friend class Singleton<CBuilder>;
    CBuilder() = default;

    using Link = std::weak_ptr<IBuildable*>;

    struct Pending {
        Link buildable;
        std::string name;
        std::deque<std::unique_ptr<CBuildToken>> tokens;
    };

    static IBuildable* follow(const Link& link);
    static std::string describeWait(CBuildToken& token);

    void visit();
    void tryNextStep(IBuildable& buildable, Pending& pending);
    bool isReady(CBuildToken& token);
    bool dependenciesBuilt(const CBuildToken& token) const;
    bool deliverFiles(CBuildToken& token) const;
    void trace(const std::string& buildable, CBuildToken& token, std::optional<std::int64_t> buildTimeMs);
    void becomeEmpty();

    State mState = STATE_EMPTY;
    std::deque<Pending> mTokensToBuild;
    std::size_t mBuildIndex = 0;
    std::map<std::string, Link> mBuildableCollection;
    std::map<std::string, std::shared_ptr<const XmlNode>> mFilesCollection;
    double mCurrentProgress = 0;
    double mActualProgress = 0;
    std::size_t mAmountOfTokens = 0;
};

} // namespace vespry
