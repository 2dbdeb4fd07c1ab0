#pragma once

#include "base/Object.h"
#include "core/builder/IBuildable.h"
#include "core/component/ComponentSet.h"
#include "core/notification/NotifyReceiver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// A functional unit of the game: a named node of the tree under the application, made with `create<T>()`.
///
/// Its life is init, build (step by step, see TokenList), begin, update every frame, end, unbuild, destroy; heirs
/// fill in the `extended...` steps. It declares its tasks with `on` in its constructor and gets them only while it
/// is built. One that needs no build steps calls `completeBuild()` in its `extendedInit`.
class CComponent : public Object, public IBuildable, public NotifyReceiver {
public:
    enum BuildState { STATE_INIT, STATE_BUILDING, STATE_READY, STATE_RUNNING };

    explicit CComponent(std::string name);
    ~CComponent() override;

    void init();
    void begin();
    /// `dt` is in milliseconds. The first update of a built component only begins it.
    void update(int dt);
    void end();
    /// Cuts every link; the component is unusable afterwards.
    void destroy();

    std::string getName() const final { return mName; }
    virtual BuildState getBuildState() const { return mBuildState; }
    virtual bool isRunning() const { return mBuildState >= STATE_RUNNING; }

    bool isBuilt() const final { return mBuildState >= STATE_READY; }
    TokenList getTokenList() override { return {}; }
    std::vector<std::string> getDependencyList() const override { return {}; }
    /// Runs the work that the step was given with `then`.
    void build(CBuildToken& token) override;
    void completeBuild() final { mBuildState = STATE_READY; }
    void unbuild() final;

    /// The child of that name, or null.
    virtual CComponent* getChildren(std::string_view name) const { return mChildren.find(name); }
    const ComponentSet& getChildrens() const { return mChildren; }

    /// These two reach the whole subtree.
    void setMessageCenter(CMessageCenter* center) final;
    void removeMessageCenter() final;
    void notify(Task task, CNotificationData* data) final;

protected:
    // The steps without a body here fail when they are reached and the heir has not provided them.
    virtual void extendedInit();
    /// Not called by `destroy`: an heir that needs it calls it itself.
    virtual void extendedDestroy();
    virtual void extendedBegin() {}
    virtual void extendedEnd() {}
    virtual void extendedUpdate(int dt);
    virtual void extendedUnbuild();
    virtual void updateChildrens(int dt);
    /// Runs the handlers declared with `on`.
    virtual void extendedNotify(Task task, CNotificationData* data) { runHandlers(task, data); }

    void setParent(CComponent* parent) { mParent = parent; }
    void addChildren(const std::shared_ptr<CComponent>& child);
    /// Unbuilds, unregisters and destroys the child.
    void removeChildren(CComponent& child);
    void removeChildrenByName(std::string_view name);
    void removeAllChildren();

    CComponent* mParent = nullptr;

private:
    [[noreturn]] void fail(std::string_view complaint) const;
    [[noreturn]] void failUnimplemented(std::string_view step) const;

    std::string mName;
    ComponentSet mChildren;
    BuildState mBuildState = STATE_INIT;
};

} // namespace vespry
