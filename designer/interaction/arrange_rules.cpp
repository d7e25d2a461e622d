/*
 * Moves a group's bounds for alignment and spacing without touching the objects themselves.
 * Alignment shifts every object but the reference onto the reference's edge or centre. Spacing
 * sorts the group by top or left edge, then either lays out the inner objects with one common gap
 * or pushes each one a little further than the one before. Sizes never change; only offsets are
 * added.
 */
#include "interaction/arrange_rules.h"

#include <algorithm>
#include <numeric>

namespace lbl::design {

namespace {

void shift(Bounds& b, int dx, int dy) { b = {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

// Integer division truncates toward zero, so (3 + 4) / 2 = 3 and (-3 + 0) / 2 = -1.
int centre(int a, int b) { return (a + b) / 2; }

}  // namespace

void align_group(std::vector<Bounds>& bounds, int reference, int code) {
  if (reference < 0 || reference >= static_cast<int>(bounds.size())) return;
  const Bounds r = bounds[static_cast<std::size_t>(reference)];
  for (int i = 0; i < static_cast<int>(bounds.size()); ++i) {
    if (i == reference) continue;
    Bounds& o = bounds[static_cast<std::size_t>(i)];
    switch (code) {
      case 0: shift(o, r.left - o.left, 0); break;
      // For example, reference 0..100 has centre 50 and object 10..30 has centre 20, so the object
      // moves by 30 to 40..60.
      case 1: shift(o, centre(r.left, r.right) - centre(o.left, o.right), 0); break;
      case 2: shift(o, r.right - o.right, 0); break;
      case 3: shift(o, 0, r.top - o.top); break;
      case 4: shift(o, 0, centre(r.top, r.bottom) - centre(o.top, o.bottom)); break;
      case 5: shift(o, 0, r.bottom - o.bottom); break;
      // An unknown code returns at the first object that is not the reference, before anything has
      // moved.
      default: return;
    }
  }
}

void space_group(std::vector<Bounds>& bounds, int code) {
  const int n = static_cast<int>(bounds.size());
  if (code < 0 || code > 5 || n < 2) return;
  // Codes 0 to 2 space along the vertical and 3 to 5 along the horizontal.
  const bool down = code <= 2;
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps group order among objects that start at the same place.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return down ? bounds[static_cast<std::size_t>(a)].top < bounds[static_cast<std::size_t>(b)].top
                : bounds[static_cast<std::size_t>(a)].left < bounds[static_cast<std::size_t>(b)].left;
  });
  auto start = [down](const Bounds& b) { return down ? b.top : b.left; };
  auto end = [down](const Bounds& b) { return down ? b.bottom : b.right; };
  auto move = [down](Bounds& b, int d) { shift(b, down ? 0 : d, down ? d : 0); };

  if (code == 0 || code == 3) {
    if (n < 3) return;
    long long sum = 0;
    int last_end = end(bounds[static_cast<std::size_t>(order[0])]);
    for (int i : order) {
      const Bounds& b = bounds[static_cast<std::size_t>(i)];
      sum += end(b) - start(b);
      last_end = std::max(last_end, end(b));
    }
    // The span runs from the first object's start to the furthest end of any object. Only the
    // first and the last in sorted order stay fixed.
    const long long span = static_cast<long long>(last_end) - start(bounds[static_cast<std::size_t>(order[0])]);
    // When the sizes fill the span or more (overlapping objects), nothing moves.
    if (sum >= span) return;
    // For example, tops 0..10, 12..22 and 40..50 give sum 30, span 50 and gap 10, so the middle
    // object moves to 20..30. The gap is truncated.
    const int gap = static_cast<int>((span - sum) / (n - 1));
    int at = end(bounds[static_cast<std::size_t>(order[0])]) + gap;
    for (int k = 1; k < n - 1; ++k) {
      Bounds& b = bounds[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
      move(b, at - start(b));
      at = end(b) + gap;
    }
    return;
  }
  const int step = (code == 1 || code == 4) ? -2 : 2;
  // The first sorted object stays put. With three objects, code 2 moves them by 0, +2 and +4 dots.
  for (int k = 1; k < n; ++k) move(bounds[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])], step * k);
}

}  // namespace lbl::design
