#pragma once
// The handles of a selected object and what dragging one does: a line has
// its two ends, every other object the four corners, the four middles of its
// sides and its whole rectangle (the move handle). Coordinates in label dots.

#include <Qt>
#include <vector>

#include "document/object_geometry.h"

namespace lbl::design {

// Half the side of a handle's square.
constexpr int kHandleHalf = 6;
// How close to a line a point counts as on it.
constexpr int kLineReach = 6;
constexpr int kNoHandle = -1;
// Handle indexes: a line's start, end and (hit on the line itself) move.
constexpr int kLineStart = 0, kLineEnd = 1, kLineMove = 2;
// The move handle of every other object.
constexpr int kMoveHandle = 8;

// The handle squares of the drag rectangle (for a line: start L, T and end
// R, B): 2 for a line, 9 otherwise.
std::vector<Bounds> selection_handles(const Bounds& drag, bool line);

// The first handle whose square holds (x, y) (left and top included, right
// and bottom not); for a line, a point within kLineReach dots of it that is
// on neither end gives kLineMove. kNoHandle when nothing is hit.
int hit_handle(const Bounds& drag, bool line, int x, int y);

// The pointer shape over a handle (kNoHandle: the arrow).
Qt::CursorShape handle_cursor(bool line, int handle);

// The drag rectangle after dragging handle from press to (x, y), starting
// from the rectangle as it was when the drag began.
Bounds drag_handle(const Bounds& start, bool line, int handle, int press_x, int press_y, int x, int y);

// A straight line: vertical (R = L) when it runs at least as far down as
// across, horizontal (B = T) otherwise.
void straighten_line(Bounds& line);

}  // namespace lbl::design
