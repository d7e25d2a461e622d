/*
 * Turns a label object into an IPL printer's axes for a print direction reduced to 0 to 3. Lines
 * and boxes get a new position, with their extents swapped for directions 0 and 2. Other objects
 * get a new origin and a field rotation, and pictures and text blocks also shift by their bitmap
 * size. Direction 1 leaves positions as they are.
 */
#include "languages/ipl/ipl_transform.h"

#include <utility>

namespace lbl {

namespace {

// Reduces any integer to 0 to 3, negatives included: -1 gives 3 and 5 gives 1.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }

// Field rotation by direction (row) and object rotation (column).
constexpr int kRotation[4][4] = {{3, 2, 1, 0}, {0, 3, 2, 1}, {1, 0, 3, 2}, {2, 1, 0, 3}};

}  // namespace

void ipl_transform(LabelObject& o, const IplSheet& sheet, int bw, int bh) {
  const int d = quarter(sheet.direction);
  const int a = sheet.height_dots;
  const int b = sheet.width_dots;
  const int x = o.x, y = o.y;
  if (o.is_shape()) {
    switch (d) {
      case 0:
        o.x = a - y - o.height;
        o.y = x;
        std::swap(o.width, o.height);
        break;
      case 2:
        o.x = y;
        o.y = b - x - o.width;
        std::swap(o.width, o.height);
        break;
      case 3:
        o.x = a - x - o.width;
        o.y = b - y - o.height;
        break;
      default: break;
    }
    return;
  }
  const int r = quarter(o.rotation);
  switch (d) {
    case 0: o.x = a - y, o.y = x; break;
    case 2: o.x = y, o.y = b - x; break;
    case 3: o.x = a - x, o.y = b - y; break;
    default: break;
  }
  // The table equals (d + 3 - r) mod 4. For example, direction 0 with rotation 1 gives 2.
  o.rotation = kRotation[d][r];
  if (!o.keeps_corner_when_turned()) return;
  // Moves of the origin by rotation 0 to 3, per direction.
  const int dx[4][4] = {{0, 0, -bh, -bh}, {0, bw, bw, 0}, {0, 0, bh, bh}, {0, -bw, -bh, 0}};
  const int dy[4][4] = {{0, bw, bw, 0}, {0, 0, bh, bh}, {0, -bw, -bw, 0}, {0, 0, -bh, -bh}};
  o.x += dx[d][r];
  o.y += dy[d][r];
}

}  // namespace lbl
