#pragma once

#include "engine/input/Touch.h"
#include "platform/window/InputEvents.h"

#include <memory>
#include <vector>

namespace vespry {

class Cursor;
class Stage;

/// Turns what the mouse and the fingers did since the last frame into touch events. A touch stays with the object it
/// began on; the stage hears of it to the end even if that object leaves the stage.
class TouchDispatcher {
public:
    TouchDispatcher(Stage& stage, Cursor& cursor) : mStage(stage), mCursor(cursor) {}

    /// The position is in points of the stage. Of several moves in a row only the last is kept.
    void enqueue(PointerEvent::Action action, int id, Point position);
    /// Dispatches what is queued, in order.
    void dispatch(double timestamp);

private:
    struct Input {
        PointerEvent::Action action;
        int id;
        Point position;
    };

    struct Pointer {
        int id = 0;
        Point position;
        bool down = false;
        /// What it is pressed on, or else hovers over.
        std::weak_ptr<DisplayObject> target;
    };

    void handle(const Input& input, double timestamp);
    Pointer& pointerFor(const Input& input);
    void retarget(Pointer& pointer, DisplayObject* target);
    /// From `first` upwards, ending before the first object that holds `stillTouched`.
    void collectChain(DisplayObject* first, const DisplayObject* stillTouched);
    void bubble(const Touch* touch);
    void updateCursor(const DisplayObject* hovered);

    Stage& mStage;
    Cursor& mCursor;
    std::vector<Input> mQueue;
    std::vector<Input> mDispatching;
    std::vector<Pointer> mPointers;
    /// The way of the running event, fixed before any listener can change the tree.
    std::vector<DisplayObject*> mChain;
    bool mShowsHandCursor = false;
};

} // namespace vespry
