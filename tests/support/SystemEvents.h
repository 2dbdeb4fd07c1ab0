#pragma once

#include "base/Geometry.h"
#include "platform/window/InputEvents.h"

/// Puts events into the system's queue, from where the window takes them as it takes a player's.
namespace vespry::SystemEvents {

/// At a pixel of the window.
void mouse(PointerEvent::Action action, Point pixel);
/// At a fraction (0 to 1) of the window's width and height.
void finger(PointerEvent::Action action, int fingerId, Point fraction);
void key(const KeyInput& key);
void minimize();
void restore();
void close();
void loseGpuDevice();

} // namespace vespry::SystemEvents
