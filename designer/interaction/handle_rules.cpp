/*
 * Builds the handle squares of a selection rectangle, finds which handle a point falls on, picks
 * the pointer shape for it and reshapes the rectangle while a handle is dragged. selection_handles
 * fixes the index order that hit_handle returns, and handle_cursor and drag_handle read the same
 * indexes, so the four must stay in step.
 */
#include "interaction/handle_rules.h"

#include <cstdlib>

namespace lbl::design {

namespace {

// A square of side 2 × kHandleHalf centred on the point, e.g. (100, 50) gives {94, 44, 106, 56}.
Bounds square_at(int x, int y) { return {x - kHandleHalf, y - kHandleHalf, x + kHandleHalf, y + kHandleHalf}; }

// Half-open test: a point on the right or bottom edge belongs to the next square, not this one.
bool holds(const Bounds& b, int x, int y) { return b.left <= x && x < b.right && b.top <= y && y < b.bottom; }

}  // namespace

std::vector<Bounds> selection_handles(const Bounds& d, bool line) {
  if (line) return {square_at(d.left, d.top), square_at(d.right, d.bottom)};
  // Integer halves truncate, e.g. left 10 and right 15 give cx 12.
  const int cx = d.left + (d.right - d.left) / 2, cy = d.top + (d.bottom - d.top) / 2;
  // Corners clockwise from top-left are 0–3, side middles top, right, bottom, left are 4–7, and
  // the whole rectangle is 8. Since it comes last, every handle square wins over the interior.
  return {square_at(d.left, d.top),    square_at(d.right, d.top), square_at(d.right, d.bottom),
          square_at(d.left, d.bottom), square_at(cx, d.top),      square_at(d.right, cy),
          square_at(cx, d.bottom),     square_at(d.left, cy),     d};
}

int hit_handle(const Bounds& drag, bool line, int x, int y) {
  const std::vector<Bounds> handles = selection_handles(drag, line);
  for (std::size_t i = 0; i < handles.size(); ++i)
    if (holds(handles[i], x, y)) return static_cast<int>(i);
  // The line itself is tried only after both end squares miss.
  if (line && near_line(x, y, drag.left, drag.top, drag.right, drag.bottom, kLineReach)) return kLineMove;
  return kNoHandle;
}

Qt::CursorShape handle_cursor(bool line, int handle) {
  if (handle == kNoHandle) return Qt::ArrowCursor;
  if (line) return handle == kLineMove ? Qt::SizeAllCursor : Qt::CrossCursor;
  switch (handle) {
    case 0:
    case 2: return Qt::SizeFDiagCursor;
    case 1:
    case 3: return Qt::SizeBDiagCursor;
    case 4:
    case 6: return Qt::SizeVerCursor;
    case 5:
    case 7: return Qt::SizeHorCursor;
    default: return Qt::SizeAllCursor;
  }
}

// Corners 0 and 2 jump to the pointer, while the other handles shift by the pointer's travel. E.g.
// handle 1 of {10,10,50,30} pressed at (50,10) and dragged to (60,5) gives top 5, right 60.
Bounds drag_handle(const Bounds& start, bool line, int handle, int press_x, int press_y, int x, int y) {
  Bounds r = start;
  const int dx = x - press_x, dy = y - press_y;
  if (line) {
    switch (handle) {
      case kLineStart: r.left = x, r.top = y; break;
      case kLineEnd: r.right = x, r.bottom = y; break;
      case kLineMove: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
      // An unknown handle leaves the rectangle as it started.
      default: break;
    }
    return r;
  }
  switch (handle) {
    case 0: r.left = x, r.top = y; break;
    case 1: r.top += dy, r.right += dx; break;
    case 2: r.right = x, r.bottom = y; break;
    case 3: r.left += dx, r.bottom += dy; break;
    case 4: r.top += dy; break;
    case 5: r.right += dx; break;
    case 6: r.bottom += dy; break;
    case 7: r.left += dx; break;
    // Moving shifts all four sides, so the size is kept.
    case kMoveHandle: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    default: break;
  }
  return r;
}

// E.g. (0,0)–(10,4): 4 < 10, so bottom = top and the line turns horizontal. Equal spans turn
// vertical.
void straighten_line(Bounds& line) {
  if (std::abs(line.bottom - line.top) >= std::abs(line.right - line.left))
    line.right = line.left;
  else
    line.bottom = line.top;
}

}  // namespace lbl::design
