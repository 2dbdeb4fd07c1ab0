/*
 * Keeps the destroy functions as a stack and runs it from the top, freeing parked objects after
 * each one, while the older singletons still exist.
 */
#include "base/Singleton.h"

#include <vector>

namespace vespry::Singletons {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void add(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroyAll() {
    Object::freeParked();
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        // The entry goes before it runs, because destroying may create a singleton and so push a
        // new entry, which the loop then also handles.
        destroyers().pop_back();
        destroy();
        Object::freeParked();
    }
}

} // namespace vespry::Singletons
