#pragma once

#include "core/customizer/PKCustomizerButtonDef.h"
#include "core/display/widgets/CButtonExtended.h"

namespace vespry {

/// A button of a welcome popup, with the action that the server gave it.
class ButtonCustomizer final : public CButtonExtended {
public:
    explicit ButtonCustomizer(PKCustomizerButtonDef def);

    /// Runs the action. One that the game does not know does nothing.
    void trigger();

protected:
    void onCreate() override;

private:
    int shopTab() const;

    PKCustomizerButtonDef mDef;
};

} // namespace vespry
