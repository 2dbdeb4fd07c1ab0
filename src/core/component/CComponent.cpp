/*
 * Moves a component and its subtree through INIT, BUILDING, READY and RUNNING, calling the heir's
 * `extended...` steps on the way. After init() it stays in BUILDING until completeBuild();
 * update() then turns READY into RUNNING through begin(), end() goes back to READY and unbuild()
 * to INIT. The parent shares ownership of its children, while a child holds only a raw pointer
 * back, which has to be cut when they part.
 */
#include "core/component/CComponent.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace vespry {

CComponent::CComponent(std::string name) : mName(std::move(name)) {
    if (mName.empty()) {
        throw std::invalid_argument("Component's [object CComponent] name cannot be null");
    }
}

CComponent::~CComponent() {
    // A child that is also held elsewhere outlives this component, and its pointer back would
    // dangle.
    mChildren.forEach([](CComponent& child) { child.setParent(nullptr); });
}

void CComponent::init() {
    if (mBuildState == STATE_INIT) {
        // Set before extendedInit(), which may call completeBuild(): set afterwards, it would turn
        // READY back into BUILDING.
        mBuildState = STATE_BUILDING;
        extendedInit();
    }
    // Reached on a repeated call too, so children added since the first one are initialised; those
    // past INIT skip their own step.
    mChildren.forEach([](CComponent& child) { child.init(); });
}

void CComponent::begin() {
    if (mBuildState != STATE_READY) {
        return;
    }
    extendedBegin();
    mChildren.forEach([](CComponent& child) { child.begin(); });
    mBuildState = STATE_RUNNING;
}

void CComponent::update(int dt) {
    switch (mBuildState) {
    case STATE_INIT:
        fail("has not been initialized. Call to init method before using it into main loop.");
    case STATE_BUILDING:
        fail("has not been built. Make sure to change the state to Ready after init or at last build step.");
    case STATE_READY:
        // The `dt` of this frame is dropped: neither the children nor extendedUpdate() see it.
        begin();
        break;
    case STATE_RUNNING:
        updateChildrens(dt);
        extendedUpdate(dt);
        break;
    }
}

void CComponent::end() {
    extendedEnd();
    mChildren.forEach([](CComponent& child) { child.end(); });
    mBuildState = STATE_READY;
}

void CComponent::unbuild() {
    // The children go first, so their extendedUnbuild() still finds what this component's own step
    // is about to take down.
    removeAllChildren();
    extendedUnbuild();
    mBuildState = STATE_INIT;
}

void CComponent::destroy() {
    NotifyReceiver::removeMessageCenter();
    mChildren.forEach([](CComponent& child) { child.setParent(nullptr); });
    mChildren.clear();
    mName.clear();
    mParent = nullptr;
    mBuildState = STATE_INIT;
    endLifetime();
}

void CComponent::build(CBuildToken& token) {
    if (!token.work) {
        failUnimplemented("build");
    }
    token.work();
}

void CComponent::setMessageCenter(CMessageCenter* center) {
    // addChildren() passes null while the parent has no center yet; the child then gets one when
    // the parent does.
    if (center != nullptr) {
        NotifyReceiver::setMessageCenter(center);
        mChildren.forEach([center](CComponent& child) { child.setMessageCenter(center); });
    }
}

void CComponent::removeMessageCenter() {
    NotifyReceiver::removeMessageCenter();
    mChildren.forEach([](CComponent& child) { child.removeMessageCenter(); });
}

void CComponent::notify(Task task, CNotificationData* data) {
    if (isBuilt()) {
        extendedNotify(task, data);
    }
}

void CComponent::extendedInit() {
    failUnimplemented("extendedInit");
}

void CComponent::extendedDestroy() {
    failUnimplemented("extendedDestroy");
}

void CComponent::extendedUpdate(int) {
    failUnimplemented("extendedUpdate");
}

void CComponent::extendedUnbuild() {
    failUnimplemented("extendedUnbuild");
}

void CComponent::updateChildrens(int dt) {
    mChildren.forEach([dt](CComponent& child) { child.update(dt); });
}

void CComponent::addChildren(const std::shared_ptr<CComponent>& child) {
    if (child->mParent != nullptr || mChildren.find(child->mName) != nullptr) {
        fail(fmt::format("can't adopt {}: it has a parent, or its name is taken.", child->mName));
    }
    child->setParent(this);
    child->setMessageCenter(mMessageCenter);
    mChildren.add(child);
}

void CComponent::removeChildren(CComponent& child) {
    removeChildrenByName(child.getName());
}

void CComponent::removeChildrenByName(std::string_view name) {
    // This pointer keeps the child alive after it has left the set. It is unbuilt while its parent
    // and message center are still linked, and destroyed last, since that clears its name and
    // state.
    const std::shared_ptr<CComponent> child = mChildren.remove(name);
    if (!child) {
        fail(fmt::format("is not the parent of {} and can't be removed as children.", name));
    }
    child->unbuild();
    child->removeMessageCenter();
    child->setParent(nullptr);
    child->destroy();
}

void CComponent::removeAllChildren() {
    mChildren.forEach([this](CComponent& child) { removeChildren(child); });
}

void CComponent::fail(std::string_view complaint) const {
    throw std::logic_error(fmt::format("Component [{}] {}", mName, complaint));
}

void CComponent::failUnimplemented(std::string_view step) const {
    fail(fmt::format("doesn't have an implementation for '{}' method.", step));
}

} // namespace vespry
