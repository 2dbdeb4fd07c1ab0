/*
 * Replays queued input once per dispatch. Each input finds its pointer's record, which remembers
 * the target between frames, and a hit test picks that target on a press or a hover. Events then
 * climb a chain of objects kept in one shared member, so the chain must be collected right before
 * it is bubbled. Targets are held weakly, and the stage stands in for one that is gone.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "platform/window/Cursor.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace vespry {

using Action = PointerEvent::Action;

void TouchDispatcher::enqueue(Action action, int id, Point position) {
    // Looks at the newest input of the same pointer, so moves of two fingers that alternate still
    // merge. Down, Move, Move, Up becomes Down, Move, Up.
    const auto last = std::find_if(mQueue.rbegin(), mQueue.rend(), [id](const Input& input) { return input.id == id; });
    if (action == Action::Move && last != mQueue.rend() && last->action == Action::Move)
        last->position = position;
    else
        mQueue.push_back({action, id, position});
}

void TouchDispatcher::dispatch(double timestamp) {
    mDispatching.clear();
    // Input that a listener enqueues lands in the other list and waits for the next dispatch,
    // without disturbing this loop.
    mDispatching.swap(mQueue);
    for (const Input& input : mDispatching)
        handle(input, timestamp);
}

void TouchDispatcher::handle(const Input& input, double timestamp) {
    Pointer& pointer = pointerFor(input);
    const bool isMouse = input.id == PointerEvent::MOUSE;
    const auto send = [&](TouchPhase phase) {
        const Point previous = std::exchange(pointer.position, input.position);
        // Holding the target here keeps it alive until its listeners are done.
        const auto held = pointer.target.lock();
        DisplayObject* target = held ? held.get() : &mStage;
        // A finger can come down far from where it was last seen, so a touch that begins has not
        // moved yet.
        const Touch touch{input.id,  phase, input.position, phase == TouchPhase::Began ? input.position : previous,
                          timestamp, target};
        collectChain(target, nullptr);
        // The chain holds at least the target. It ends elsewhere than at the stage if the target
        // was taken off the tree while pressed.
        if (mChain.back() != &mStage)
            mChain.push_back(&mStage);
        if (phase == TouchPhase::Began)
            mStage.touchBegan.emit(touch);
        bubble(&touch);
    };

    // The hit test at the press settles the target until the release; a second Down in between is
    // ignored.
    if (input.action == Action::Down && !pointer.down) {
        retarget(pointer, mStage.hitTest(input.position));
        pointer.down = true;
        send(TouchPhase::Began);
    } else if (input.action == Action::Move && pointer.down) {
        send(TouchPhase::Moved);
    } else if (input.action == Action::Move && isMouse) {
        retarget(pointer, mStage.hitTest(input.position));
        send(TouchPhase::Hover);
    } else if (input.action == Action::Up && pointer.down) {
        pointer.down = false;
        send(TouchPhase::Ended);
        // The mouse still hovers after the release. Pressed on A and released over B, it sends
        // Ended to A, then tells A that it has left.
        if (isMouse)
            retarget(pointer, mStage.hitTest(input.position));
    } else if (input.action == Action::Leave && !pointer.down) {
        retarget(pointer, nullptr);
    }

    if (isMouse)
        updateCursor(pointer.target.lock().get());
    else if (!pointer.down)
        std::erase_if(mPointers, [&](const Pointer& other) { return other.id == input.id; });
}

TouchDispatcher::Pointer& TouchDispatcher::pointerFor(const Input& input) {
    const auto known = std::ranges::find(mPointers, input.id, &Pointer::id);
    return known != mPointers.end() ? *known : mPointers.emplace_back(Pointer{input.id, input.position, false, {}});
}

void TouchDispatcher::retarget(Pointer& pointer, DisplayObject* target) {
    const auto left = std::exchange(pointer.target, sharedFrom(target)).lock();
    // Objects that also hold the new target are not told of a leave. From a button to a label in
    // the same panel, the button hears of it and the panel does not. The chain is empty if the
    // target stays the same or lies deeper inside the old one.
    collectChain(left.get(), target);
    if (!mChain.empty())
        bubble(nullptr);
}

void TouchDispatcher::collectChain(DisplayObject* first, const DisplayObject* stillTouched) {
    mChain.clear();
    for (DisplayObject* object = first; object; object = object->parent()) {
        if (stillTouched && stillTouched->isWithin(object))
            break;
        mChain.push_back(object);
    }
}

void TouchDispatcher::bubble(const Touch* touch) {
    // Whatever a listener lets go of is parked until the frame ends, so the chain's pointers stay valid.
    TouchEvent event(*mChain.front(), touch);
    for (auto object = mChain.begin(); object != mChain.end() && !event.isStopped(); ++object)
        (*object)->touched.emit(event);
}

void TouchDispatcher::updateCursor(const DisplayObject* hovered) {
    // The nearest object upwards that wants the hand decides, so a button's parts need not ask for
    // it.
    while (hovered && !hovered->useHandCursor())
        hovered = hovered->parent();
    // A shape that the game has chosen itself stays.
    if (hovered && mCursor.shape() == CursorShape::AUTO) {
        mCursor.setShape(CursorShape::BUTTON);
        mShowsHandCursor = true;
    } else if (!hovered && std::exchange(mShowsHandCursor, false) && mCursor.shape() == CursorShape::BUTTON) {
        // Undone only if it was set here and still shows; a shape the game chose meanwhile stays.
        mCursor.setShape(CursorShape::AUTO);
    }
}

} // namespace vespry
