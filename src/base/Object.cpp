#include "base/Object.h"

#include <vector>

namespace vespry {
namespace {

/// Never destroyed, because statics may drop their objects at any point of the program's end.
std::vector<Object*>& parkedObjects() {
    static auto* parked = new std::vector<Object*>;
    return *parked;
}

} // namespace

void Object::park(Object* object) {
    object->mLifetime.end();
    parkedObjects().push_back(object);
}

void Object::freeParked() {
    auto& parked = parkedObjects();
    while (!parked.empty()) {
        Object* object = parked.back();
        parked.pop_back();
        delete object;
    }
}

} // namespace vespry
