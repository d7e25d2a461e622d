/*
 * Helpers for single DPL label-format records: rotation arithmetic, the multiplier character
 * table, dots converted to tenths of a millimetre with a per-resolution cache in DplUnits,
 * filtering of field data, the counter record that follows a counted field, and repositioning of
 * an object when the whole label is turned for the print direction. dpl_turn changes the object in
 * place; the callers then write its rotation and position into the records.
 */
#include "languages/dpl/dpl_format_records.h"

#include <algorithm>
#include <cstdlib>

#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "values/serial_number.h"

namespace lbl {

namespace {

// Twenty entries, so indices 0 to 19 are valid; index 0 and index 1 both give '1'.
constexpr char kMultipliers[] = "1123456789ABCDEFGHIO";
// Dots from 0 up to 32767 are cached; larger values are computed on every call.
constexpr int kCachedDots = 1 << 15;

bool leading_part_of(std::string_view alphabet, std::string_view of) {
  // True only when the alphabet is non-empty and is a leading part of `of`. "01234567" passes
  // against the digits; "0123456789A" does not, because it is longer.
  return !alphabet.empty() && alphabet.size() <= of.size() && of.substr(0, alphabet.size()) == alphabet;
}

std::string expanded(std::string_view text) {
  SerialAlphabet alphabet(text);
  std::string chars;
  // Collects the alphabet's characters one by one, in the order SerialAlphabet::at gives them.
  for (int i = 0; i < alphabet.size(); ++i) chars += alphabet.at(i);
  return chars;
}

}  // namespace

int dpl_rotation(int direction, int rotation) {
  // Both inputs are normalised to 0..3 first, so negative values work: -1 becomes 3.
  const int d = ((direction % 4) + 4) % 4;
  const int r = ((rotation % 4) + 4) % 4;
  return (r + d) % 4;
}

// sizeof counts the terminating NUL, so the minus 2 makes the largest index 19.
char dpl_multiplier(int n) { return kMultipliers[std::clamp(n, 0, static_cast<int>(sizeof kMultipliers) - 2)]; }

int DplUnits::tenth_mm(int dots) {
  if (dots <= 0) return 0;
  if (dots >= kCachedDots) return dots_to_tenth_mm_rounded(dots, dpi_);
  // The cache is allocated on first use, with every entry set to -1 to mean "not computed".
  if (cache_.empty()) cache_.assign(kCachedDots, -1);
  int& cached = cache_[static_cast<std::size_t>(dots)];
  // The result is clamped to at least 0, so a stored value is never mistaken for the -1 marker.
  if (cached < 0) cached = std::max(0, dots_to_tenth_mm_rounded(dots, dpi_));
  return cached;
}

void append_dpl_data(std::string& out, std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      // A two-byte character passes whole; a lead byte without its trail
      // byte would take the record's CR as one and is left out.
      if (i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) >= 0x40) {
        out += value[i];
        out += value[++i];
      }
    } else if (c >= 0x20) {
      // Bytes below 0x20 fall through every branch and are dropped.
      out += value[i];
    }
  }
}

void append_dpl_counter(std::string& out, std::string_view serial_alphabet, int step, std::string_view line_end) {
  if (step == 0) return;
  const std::string chars = expanded(serial_alphabet);
  char sign;
  // The alphabet is expanded first, so it is the full character list that must be a leading part
  // of the digits or of the capital letters.
  if (leading_part_of(chars, "0123456789"))
    sign = step > 0 ? '+' : '-';
  else if (leading_part_of(chars, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
    sign = step > 0 ? '>' : '<';
  else
    return;
  // The step is clamped to 99 in magnitude: a step of -150 gives "-99", and a step of 5 gives
  // "+05".
  const long long magnitude = std::min<long long>(std::llabs(static_cast<long long>(step)), kDplLargestCounterStep);
  append_format(out, "%c%02lld", sign, magnitude);
  out.append(line_end);
}

void dpl_turn(LabelObject& o, int direction, int p, int q, DplPictureSize picture) {
  o.rotation = dpl_rotation(direction, o.rotation);
  const int x = o.x;
  const int y = o.y;
  // Coded values keep their anchor point. Pictures and text blocks are shifted by the rendered
  // picture size. Every other object is shifted by its own extent, and on quarter turns its width
  // and height are swapped.
  const bool coded = o.kind >= 0 && o.is_coded_value();
  const bool pictured = o.is(ObjectKind::Picture) || o.is(ObjectKind::TextBlock);
  switch (((direction % 4) + 4) % 4) {
    case 1:
      if (coded) {
        // On a quarter turn, the old y is measured back from P: with P = 800 and y = 100 a coded
        // object lands at x = 700, while a plain object of height 50 lands at x = 650.
        o.x = p - y;
      } else if (pictured) {
        o.x = p - y - picture.width;
      } else {
        o.x = p - y - o.height;
        std::swap(o.width, o.height);
      }
      o.y = x;
      break;
    case 2:
      if (coded) {
        // On a half turn, both coordinates are mirrored against the label's extents.
        o.x = p - x;
        o.y = q - y;
      } else if (pictured) {
        o.x = p - x - picture.width;
        o.y = q - y - picture.height;
      } else {
        o.x = p - x - o.width;
        o.y = q - y - o.height;
      }
      break;
    case 3:
      o.x = y;
      if (coded) {
        o.y = q - x;
      } else if (pictured) {
        o.y = q - x - picture.height;
      } else {
        o.y = q - x - o.width;
        std::swap(o.width, o.height);
      }
      break;
    default: break;
  }
}

}  // namespace lbl
