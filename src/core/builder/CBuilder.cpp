/*
 * Works through queued build steps, with one attempt for each update while building. `build` fills
 * the queue, `start` opens the phase, and `update` calls `visit`, which hands the buildable at
 * `mBuildIndex` to `tryNextStep` and then moves on. A step runs only once `isReady` finds its
 * files delivered, the buildables it names built and its own condition met. The phase ends in
 * `becomeEmpty`, after which new buildables are accepted again.
 */
#include "core/builder/CBuilder.h"

#include "base/Numbers.h"
#include "core/builder/IBuildable.h"
#include "core/notification/CNotificationTask.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vespry {

namespace {

constexpr double COMPLETE = 100;
constexpr double MS_PER_PERCENT = 10;

std::int64_t nowMs() {
    return Runtime::exists() ? Runtime::current().clock().nowMs() : 0;
}

} // namespace

void CBuilder::build(IBuildable& buildable) {
    if (mState != STATE_EMPTY || buildable.isBuilt() || isPending(buildable))
        return;
    TokenList steps = buildable.getTokenList();
    if (steps.tokens.empty())
        return;

    Pending& pending = mTokensToBuild.emplace_back(Pending{buildable.mBuilderLink, buildable.getName()});
    for (auto& token : steps.tokens) {
        token->object = &buildable;
        pending.tokens.push_back(std::move(token));
    }
    // A later buildable of the same name takes over this entry, and steps that name it then wait
    // for that one.
    mBuildableCollection[pending.name] = pending.buildable;
    mAmountOfTokens += pending.tokens.size();
}

void CBuilder::unbuild(IBuildable& buildable) {
    mBuildableCollection.erase(buildable.getName());
}

// Steps that already received the previous document keep it, as they share its ownership.
void CBuilder::setFile(const std::string& name, XmlNode document) {
    mFilesCollection[name] = std::make_shared<const XmlNode>(std::move(document));
}

void CBuilder::removeFile(const std::string& name) {
    mFilesCollection.erase(name);
}

void CBuilder::start() {
    // With an empty queue `visit` never runs to raise the target, so progress would stay at 0 and
    // the phase would not end.
    if (mAmountOfTokens == 0)
        mActualProgress = COMPLETE;
    mState = STATE_BUILDING;
}

void CBuilder::update(int dt) {
    if (mState != STATE_BUILDING)
        return;
    if (!mTokensToBuild.empty())
        visit();
    // Checked before the advance below, so that 100 can be read between two updates before the
    // reset.
    if (mTokensToBuild.empty() && mCurrentProgress >= COMPLETE)
        becomeEmpty();
    mCurrentProgress = std::min(mCurrentProgress + dt / MS_PER_PERCENT, mActualProgress);
}

bool CBuilder::isPending(const IBuildable& buildable) const {
    return std::ranges::any_of(mTokensToBuild,
                               [&](const Pending& pending) { return follow(pending.buildable) == &buildable; });
}

int CBuilder::getProgress() const {
    return toInt(mCurrentProgress);
}

std::string CBuilder::describePending() {
    std::string lines;
    for (const Pending& pending : mTokensToBuild) {
        CBuildToken& token = *pending.tokens.front();
        lines += fmt::format("[{}]: token step {} depends on: {}\n", pending.name, token.step, describeWait(token));
    }
    return lines;
}

IBuildable* CBuilder::follow(const Link& link) {
    const auto target = link.lock();
    return target ? *target : nullptr;
}

void CBuilder::visit() {
    Pending& pending = mTokensToBuild[mBuildIndex];
    // The steps of a buildable that is gone are dropped, and count as done in the progress.
    if (IBuildable* buildable = follow(pending.buildable))
        tryNextStep(*buildable, pending);
    else
        pending.tokens.clear();

    // After an erase the same index already means the next buildable, so only a kept one moves it
    // on.
    if (pending.tokens.empty())
        mTokensToBuild.erase(mTokensToBuild.begin() + static_cast<std::ptrdiff_t>(mBuildIndex));
    else
        ++mBuildIndex;
    if (mBuildIndex >= mTokensToBuild.size())
        mBuildIndex = 0;

    double tokensLeft = 0;
    for (const Pending& each : mTokensToBuild)
        tokensLeft += static_cast<double>(each.tokens.size());
    // With 8 tokens queued and 6 left this gives 100 - 600 / 8 = 25.
    mActualProgress = COMPLETE - tokensLeft * COMPLETE / static_cast<double>(mAmountOfTokens);
}

void CBuilder::tryNextStep(IBuildable& buildable, Pending& pending) {
    CBuildToken& token = *pending.tokens.front();
    if (!isReady(token)) {
        trace(pending.name, token, std::nullopt);
        return;
    }
    const std::int64_t start = nowMs();
    buildable.build(token);
    trace(pending.name, token, nowMs() - start);
    // Popped only now, because `build` and `trace` still use the token; a `build` that throws
    // leaves its step queued.
    pending.tokens.pop_front();
    if (pending.tokens.empty())
        buildable.completeBuild();
}

bool CBuilder::isReady(CBuildToken& token) {
    const bool hasFiles = deliverFiles(token);
    // The token's own condition comes last: asking it may take a reply out of a queue.
    return hasFiles && dependenciesBuilt(token) && token.externalDependencyReady();
}

// A name that is unknown, or whose buildable is gone, counts as not built, so the step waits.
bool CBuilder::dependenciesBuilt(const CBuildToken& token) const {
    return std::ranges::all_of(token.getDependencyOnBuildable(), [this](const std::string& name) {
        const auto entry = mBuildableCollection.find(name);
        const IBuildable* buildable = entry == mBuildableCollection.end() ? nullptr : follow(entry->second);
        return buildable && buildable->isBuilt();
    });
}

// Files found before a missing one stay delivered, so the next try looks up only the rest.
bool CBuilder::deliverFiles(CBuildToken& token) const {
    for (auto& [name, document] : token.getDependencyOnData()) {
        if (document)
            continue;
        const auto stored = mFilesCollection.find(name);
        if (stored == mFilesCollection.end())
            return false;
        document = stored->second;
    }
    return true;
}

// Lists the named buildables and files whether or not they are still awaited; only the token's own
// condition is tested.
std::string CBuilder::describeWait(CBuildToken& token) {
    std::string text;
    for (const std::string& name : token.getDependencyOnBuildable())
        text += "[" + name + "]";
    for (const auto& [name, document] : token.getDependencyOnData())
        text += "[" + name + "]";
    if (!token.externalDependencyReady())
        text += "[" + token.externalDependencyName() + "]";
    return text;
}

void CBuilder::trace(const std::string& buildable, CBuildToken& token, std::optional<std::int64_t> buildTimeMs) {
    // The counter starts at 0, so a waiting token is traced on its first visit, then on the 101st
    // and the 201st.
    if (!mMessageCenter || --token.debugCounter > 0)
        return;
    token.debugCounter = CBuildToken::DEBUG_COUNTER_MAX;

    const auto line = pooled();
    line->name = buildable;
    line->description = buildTimeMs ? fmt::format("token step {} is ready. Elapsed time: {}", token.step, *buildTimeMs)
                                    : fmt::format("token step {} depends on: {}", token.step, describeWait(token));
    line->set("channel", getName());
    send(CNotificationTask::TRACE, line);
}

// Both collections stay filled, so that steps of the next phase can depend on what an earlier one
// built.
void CBuilder::becomeEmpty() {
    mState = STATE_EMPTY;
    mAmountOfTokens = 0;
    mCurrentProgress = 0;
    mActualProgress = 0;
}

} // namespace vespry
