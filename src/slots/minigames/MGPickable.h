#pragma once

#include "engine/display/Sprite.h"

namespace vespry {

/// One of the things that a stage of a pick game offers. It shows what it is told to, and says how far it has got.
class MGPickable : public Sprite {
public:
    /// Shown, and not yet revealed.
    virtual bool isReady() const = 0;
    /// It has finished revealing.
    virtual bool isResultReady() const = 0;
    /// Reveals the prize or, for 0, the stopper.
    virtual void showResult(int prize = 0, bool picked = false) = 0;

    /// These switch the highlight and the pointer's shape, and do nothing when that is done already.
    void select();
    void unSelect();
    bool isSelected() const { return mMouseOver; }

    void dispose() override;

protected:
    virtual void showHighlight(bool on) = 0;

private:
    void setSelected(bool selected);

    bool mMouseOver = false;
};

} // namespace vespry
