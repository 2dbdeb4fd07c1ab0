#pragma once

namespace vespry {
class Sprite;
}

/// The bulbs on the standard popup frame. They cannot be part of its edges, which are stretched.
namespace vespry::PopupLights {

/// Spaces bulbs evenly along the four sides of a frame of that size.
void stringAlong(Sprite& frame, double width, double height);

} // namespace vespry::PopupLights
