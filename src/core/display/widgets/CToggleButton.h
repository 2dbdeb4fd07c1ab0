#pragma once

#include "core/display/widgets/CButtonExtended.h"

namespace vespry {

/// An on/off button with a texture for each status. Its action already sees the new status.
class CToggleButton : public CButtonExtended {
public:
    CToggleButton(TexturePtr onState, TexturePtr offState, bool status);

    bool getStatus() const { return mStatus; }
    /// Changes the look only: no sound, no action, no announcement.
    void setStatus(bool status);

protected:
    void onTrigger() override;

    TexturePtr mOnState;
    TexturePtr mOffState;
    bool mStatus;
};

} // namespace vespry
