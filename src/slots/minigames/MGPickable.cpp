#include "slots/minigames/MGPickable.h"

#include "engine/Engine.h"
#include "platform/window/Cursor.h"

namespace vespry {

void MGPickable::select() {
    setSelected(true);
}

void MGPickable::unSelect() {
    setSelected(false);
}

void MGPickable::dispose() {
    // Or the pointer would keep its shape on the next screen.
    unSelect();
    Sprite::dispose();
}

void MGPickable::setSelected(bool selected) {
    if (selected == mMouseOver)
        return;
    mMouseOver = selected;
    showHighlight(selected);
    Engine::current().cursor().setShape(selected ? CursorShape::BUTTON : CursorShape::AUTO);
}

} // namespace vespry
