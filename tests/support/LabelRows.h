#pragma once

#include <string>

namespace vespry {

class DisplayObject;

/// Figures, also shortened ones such as "2.10M", and prices: what a text field may shrink as it likes.
bool isFigure(const std::string& shown);

/// The rows of labels under `root` of which one is drawn much smaller than the others, each label with its drawn and
/// its asked size; empty when there are none. Labels side by side at about the same size, one under the other in a
/// column, or on the same bar of controls are seen together, and a word squeezed far below its neighbours shows one
/// too long for its place.
std::string squeezedRows(const DisplayObject& root);

/// The labels of buttons under `root` that have no room around them, each with what it lacks; empty when there are
/// none. A label must fit at the size that the layout asks for and keep clear of the button's sides by part of its
/// type's size, or it looks jammed against the rim.
std::string crampedLabels(const DisplayObject& root);

/// The texts under `root` whose last line is a word or two left behind, under a quarter of the box wide, while the line
/// above could have spared it company; empty when there are none.
std::string shortLastLines(const DisplayObject& root);

} // namespace vespry
