#pragma once
// The pieces of DPL label-format records: rotation digits, multiplier
// characters, rows and columns in 0.1 mm, field data, counter records, and
// the turn of a label for the four print directions (DPL has no
// print-direction command).

#include <string>
#include <string_view>
#include <vector>

#include "model/label_model.h"

namespace lbl {

// Rotation of an object on the printed sheet: direction d adds d quarter
// turns (DPL turns the whole label itself).
int dpl_rotation(int direction, int rotation);
// The record's rotation digit, 1 to 4.
inline char dpl_rotation_digit(int rotation) { return static_cast<char>('1' + (((rotation % 4) + 4) % 4)); }

// "1123456789ABCDEFGHIO" indexed by a magnification or a bar width in dots;
// below 0 counts as 0, above 19 as 19.
char dpl_multiplier(int n);

// Dots as 0.1 mm (rounded to the nearest), cached by resolution. A field of
// four digits never gets a minus sign nor a fifth digit: below 0 is 0, above
// the field's largest value is that value.
class DplUnits {
 public:
  explicit DplUnits(int dpi = 0) : dpi_(dpi) {}
  int dpi() const { return dpi_; }
  int tenth_mm(int dots);
  int field(int dots, int largest) {
    int v = tenth_mm(dots);
    return v > largest ? largest : v;
  }
  int four(int dots) { return field(dots, 9999); }
  int three(int dots) { return field(dots, 999); }

 private:
  int dpi_;
  std::vector<int> cache_;  // by dots, -1 = not computed yet
};

// Field data as the printer takes it up to the record's CR: control bytes
// (below 0x20, where a two-byte Big5 character never has a byte) would end or
// change the record and are left out, and so is a lead byte without a trail
// byte.
void append_dpl_data(std::string& out, std::string_view value);

// The counter record after a field the printer counts: "+" or "-" and the
// step in two digits for a decimal alphabet, ">" or "<" for a letter
// alphabet; nothing for any other alphabet or a step of 0. The step is at
// most 99: the record has two digits.
void append_dpl_counter(std::string& out, std::string_view serial_alphabet, int step, std::string_view line_end);

// The largest counter step the record can carry.
constexpr int kDplLargestCounterStep = 99;

// Sizes of the object's picture when it has one (0 otherwise), for the turn.
struct DplPictureSize {
  int width = 0;
  int height = 0;
};

// Moves and turns an object for the print direction: the rotation goes
// through the DPL map, the position through the turn of the label, P and Q
// being the label's extents along the printer's x and y axes.
void dpl_turn(LabelObject& object, int direction, int pitch_across, int pitch_down, DplPictureSize picture);

}  // namespace lbl
