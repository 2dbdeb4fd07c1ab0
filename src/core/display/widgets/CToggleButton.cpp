/*
 * Keeps the status and its texture in step: a trigger flips both before the base class's own
 * trigger handling runs.
 */
#include "core/display/widgets/CToggleButton.h"

namespace vespry {

// Without an off texture, the on texture serves both statuses.
CToggleButton::CToggleButton(TexturePtr onState, TexturePtr offState, bool status)
    : CButtonExtended(status || !offState ? onState : offState),
      mOnState(onState),
      mOffState(offState ? offState : onState),
      mStatus(status) {}

void CToggleButton::setStatus(bool status) {
    mStatus = status;
    setAllTextures(status ? mOnState : mOffState);
}

void CToggleButton::onTrigger() {
    setStatus(!mStatus);
    CButtonExtended::onTrigger();
}

} // namespace vespry
