#pragma once

#include "engine/text/TextField.h"

namespace vespry {

class Tween;
struct CLayoutArea;

/// The number that an item of a pick game reveals: large for the item that was picked, small for the others.
class MGPrizeText : public TextField {
public:
    static constexpr double ANIM_RESULT_TIME = 0.5;
    static constexpr double OTHER_PRIZE_SCALE = 0.4;

    /// For an item on that area. It starts out concealed, with its pivot in its middle.
    explicit MGPrizeText(const CLayoutArea& area);

    void conceal();
    /// Grows into view. It undoes the area's scale and flips, so it always has the same size and reads the right way.
    Tween& reveal(int prize, bool picked);

private:
    Point mItemScale;
};

} // namespace vespry
