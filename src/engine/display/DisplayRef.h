#pragma once

#include <memory>

namespace vespry {

class DisplayObject;

/// A parameter that only points at a display object, so callers can pass what they have: a reference, a plain pointer,
/// a shared pointer or none.
class DisplayRef {
public:
    DisplayRef(const DisplayObject* object) : mObject(object) {}
    DisplayRef(const DisplayObject& object) : mObject(&object) {}
    template <class T>
    DisplayRef(const std::shared_ptr<T>& object) : mObject(object.get()) {}

    const DisplayObject* get() const { return mObject; }

private:
    const DisplayObject* mObject;
};

} // namespace vespry
