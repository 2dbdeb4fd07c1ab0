#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class Driver;

/// What a player could touch or read and the window cuts: every shown element that listens to touches, every shown
/// text that says something, and the named pictures, whose bounds on the stage reach past an edge. A text counts by
/// what it draws, not by its box. Two things may pass the edges on purpose and are left out: a touch surface that
/// reaches past two opposite edges (a strip that scrolls, such as the lobby's carousel), with all that it carries, and
/// whatever lies outside the clip of a clipped sprite.
///
///     EXPECT_THAT(WindowEdges::cut(game, {"lobbyCauldronCollect"}), IsEmpty());
namespace WindowEdges {

/// One line each: the element's path of names, its text, and its bounds on the stage.
std::vector<std::string> cut(const Driver& driver, std::initializer_list<std::string_view> pictures = {});

} // namespace WindowEdges
} // namespace vespry
