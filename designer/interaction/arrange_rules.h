#pragma once
// Arranging a group against its reference object: alignment of edges or
// centres, and spacing. Only the bounds change here; the objects take their
// anchors from the new bounds afterwards.

#include <vector>

#include "document/object_geometry.h"

namespace lbl::design {

// Alignment codes: 0 left edges, 1 horizontal centres, 2 right edges, 3 top
// edges, 4 vertical centres, 5 bottom edges. bounds are the group's, in
// group order; reference indexes into them. Every other object moves
// (keeping its size) so that its edge or centre meets the reference's. A
// centre is the truncated half of the sum of the two edges.
void align_group(std::vector<Bounds>& bounds, int reference, int code);

// Spacing codes: 0 evenly down (by tops), 1 closer down, 2 wider down, 3
// evenly across (by lefts), 4 closer across, 5 wider across. Evenly needs at
// least three objects and room to spare: the objects between the first and
// the last are laid out one after another with the same gap. Closer and
// wider move the i-th object of the sorted group by -2 i or +2 i dots.
// Fewer than two objects: nothing moves.
void space_group(std::vector<Bounds>& bounds, int code);

}  // namespace lbl::design
