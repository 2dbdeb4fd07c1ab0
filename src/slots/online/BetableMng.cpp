/*
 * Keeps at most one live instance, held in a static pointer that the constructor sets and the
 * destructor clears.
 */
#include "slots/online/BetableMng.h"

#include "slots/flow/SlotsComponentName.h"

#include <stdexcept>

namespace vespry {

BetableMng* BetableMng::getInstance() {
    // An instance whose lifetime has ended counts as none even while the pointer still holds it,
    // so a successor can be built before the old object is destroyed.
    return smInstance && smInstance->lifetime().watch().alive() ? smInstance : nullptr;
}

BetableMng::BetableMng() : CComponent(SlotsComponentName::BETABLE_MNG) {
    if (getInstance())
        throw std::logic_error("BetableMng : This class uses singleton pattern. Use getInstance() instead.");
    smInstance = this;
    // Both flags are static and outlive an instance, so a new one has to reset them.
    AUTH_SUCCESS = DEPOSIT_AMOUNT_CLICKED = false;
}

BetableMng::~BetableMng() {
    // A successor may have taken the pointer already, and it must not be cleared then.
    if (smInstance == this)
        smInstance = nullptr;
}

} // namespace vespry
