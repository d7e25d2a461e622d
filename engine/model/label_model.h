#pragma once
// The label model shared by every program of the suite. The records keep a
// fixed byte layout because they are handed by pointer between the designer,
// the dialog library, the engine and the rendering library.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/header_fields.h"

namespace lbl {

constexpr int kMaxObjects = 200;
constexpr int kMaxLinkItems = 13;
constexpr int kNoLink = 99;
constexpr int kMultiLink = -1;

enum class ObjectKind : std::int32_t {
  PrinterText = 0,
  Pdf417 = 1,
  WindowsText = 2,
  Barcode = 3,
  Picture = 4,
  TextBlock = 5,
  Line = 7,
  Bar = 8,
  Box = 9,
};

enum class DataKind : std::int32_t {
  Variable = 0,
  Fixed = 1,
  Reference = 2,
};

struct LabelHeader {
  std::int32_t printer_type;
  float width;   // mm
  float height;  // mm
  float gap;     // mm
  std::int32_t direction;
  std::int32_t port;
  std::int32_t delimiter;
  std::int32_t blank_label;
  std::int32_t reverse_page;
  std::int32_t settings[kSettingCount];
  char directory[121];  // not stored in the file; set by whoever loads the label
  char model[40];
  char name[30];
};

// 347 bytes of fields; the compiler adds one byte of tail padding.
static_assert(offsetof(LabelHeader, printer_type) == 0);
static_assert(offsetof(LabelHeader, width) == 4);
static_assert(offsetof(LabelHeader, height) == 8);
static_assert(offsetof(LabelHeader, gap) == 12);
static_assert(offsetof(LabelHeader, direction) == 16);
static_assert(offsetof(LabelHeader, port) == 20);
static_assert(offsetof(LabelHeader, delimiter) == 24);
static_assert(offsetof(LabelHeader, blank_label) == 28);
static_assert(offsetof(LabelHeader, reverse_page) == 32);
static_assert(offsetof(LabelHeader, settings) == 36);
static_assert(offsetof(LabelHeader, directory) == 156);
static_assert(offsetof(LabelHeader, model) == 277);
static_assert(offsetof(LabelHeader, name) == 317);
constexpr std::size_t kLabelHeaderFieldBytes = 347;
static_assert(offsetof(LabelHeader, name) + sizeof(LabelHeader::name) == kLabelHeaderFieldBytes);
static_assert(sizeof(float) == 4);

// Multi-up placement of several labels on one printed sheet.
struct SheetLayout {
  std::int32_t values[6];

  enum Index { kSerialPerLabel = 0, kOrder = 1, kAcross = 2, kAcrossGap = 3, kDown = 4, kDownGap = 5 };
  std::int32_t& operator[](int i) { return values[i]; }
  std::int32_t operator[](int i) const { return values[i]; }
};
static_assert(sizeof(SheetLayout) == 24);

struct LinkItem {
  std::int8_t source;
  std::int8_t start;
  std::int8_t count;
};
static_assert(sizeof(LinkItem) == 3);

struct LabelObject {
  std::int32_t link;  // 99 none, n >= 0 single link, -1 multi-link
  std::int32_t kind;  // ObjectKind
  std::int32_t font;  // printer font / Windows font / barcode type / line form
  std::int32_t width;
  std::int32_t height;
  std::int32_t x;
  std::int32_t y;
  std::int32_t graphic_number;  // runtime only
  std::int32_t runtime;         // runtime only
  std::int32_t rotation;
  std::int32_t reverse;
  std::int32_t data_kind;  // DataKind
  std::int32_t gap;        // character gap / line thickness / PDF417 columns
  std::int32_t line_spacing;
  std::int32_t x_end;              // end x or bitmap width
  std::int32_t y_end;              // end y or bitmap height
  std::int32_t bounds[4];          // runtime only
  std::int32_t narrow;             // narrow bar / PDF417 security level / fixed pitch
  std::int32_t guard;              // guard extension / strike-out
  std::int32_t readable;           // readable line / underline
  std::int32_t readable_position;  // readable position / italic / picture scale
  std::int32_t bold;               // bold / picture scale on
  std::int32_t length_rule;
  std::int32_t length;  // fixed length / blank-removal bits
  std::int32_t item_count;
  std::int32_t serial_on;
  std::int32_t serial_step;
  std::int32_t window_start;
  std::int32_t window_length;
  std::int32_t link_start;
  std::int32_t link_position;
  std::int32_t link_length;
  std::int32_t zero_suppression;
  std::int32_t date_time;
  std::int32_t centred;
  std::int32_t centring_width;
  char value[121];
  char serial_alphabet[41];
  char template_[41];
  char font_name[24];
  char field_name[21];
  LinkItem items[kMaxLinkItems];

  ObjectKind object_kind() const { return static_cast<ObjectKind>(kind); }
  bool is(ObjectKind k) const { return kind == static_cast<std::int32_t>(k); }
  bool is(DataKind k) const { return data_kind == static_cast<std::int32_t>(k); }
  // Kinds 0 to 6: the data objects, as the designer's marks, one-click tools
  // and selection tell them from lines, bars and boxes.
  bool is_data_object() const { return kind >= 0 && kind <= 6; }
  // Kinds 0 to 5: drawn from a bitmap, sized by their bounds.
  bool is_bitmap_object() const { return kind >= 0 && kind <= 5; }
  // Kinds 0 to 3 (texts, PDF417, barcodes): placed by an anchor corner.
  bool is_anchored() const { return kind >= 0 && kind <= 3; }
  // Lines, bars and boxes (kinds from 6 on): drawn, never rendered.
  bool is_shape() const { return kind >= 6; }
  // Texts, PDF417 and barcodes (kinds 0 to 3): the kinds whose values the
  // value rules (zero suppression, fixed length) shape.
  bool is_coded_value() const { return kind <= static_cast<std::int32_t>(ObjectKind::Barcode); }
  // Pictures and text blocks keep their top-left corner when turned; every
  // other bitmap turns about the object's position.
  bool keeps_corner_when_turned() const { return is(ObjectKind::Picture) || is(ObjectKind::TextBlock); }
};

static_assert(offsetof(LabelObject, link) == 0);
static_assert(offsetof(LabelObject, kind) == 4);
static_assert(offsetof(LabelObject, font) == 8);
static_assert(offsetof(LabelObject, width) == 12);
static_assert(offsetof(LabelObject, height) == 16);
static_assert(offsetof(LabelObject, x) == 20);
static_assert(offsetof(LabelObject, y) == 24);
static_assert(offsetof(LabelObject, graphic_number) == 28);
static_assert(offsetof(LabelObject, runtime) == 32);
static_assert(offsetof(LabelObject, rotation) == 36);
static_assert(offsetof(LabelObject, reverse) == 40);
static_assert(offsetof(LabelObject, data_kind) == 44);
static_assert(offsetof(LabelObject, gap) == 48);
static_assert(offsetof(LabelObject, line_spacing) == 52);
static_assert(offsetof(LabelObject, x_end) == 56);
static_assert(offsetof(LabelObject, y_end) == 60);
static_assert(offsetof(LabelObject, bounds) == 64);
static_assert(offsetof(LabelObject, narrow) == 80);
static_assert(offsetof(LabelObject, guard) == 84);
static_assert(offsetof(LabelObject, readable) == 88);
static_assert(offsetof(LabelObject, readable_position) == 92);
static_assert(offsetof(LabelObject, bold) == 96);
static_assert(offsetof(LabelObject, length_rule) == 100);
static_assert(offsetof(LabelObject, length) == 104);
static_assert(offsetof(LabelObject, item_count) == 108);
static_assert(offsetof(LabelObject, serial_on) == 112);
static_assert(offsetof(LabelObject, serial_step) == 116);
static_assert(offsetof(LabelObject, window_start) == 120);
static_assert(offsetof(LabelObject, window_length) == 124);
static_assert(offsetof(LabelObject, link_start) == 128);
static_assert(offsetof(LabelObject, link_position) == 132);
static_assert(offsetof(LabelObject, link_length) == 136);
static_assert(offsetof(LabelObject, zero_suppression) == 140);
static_assert(offsetof(LabelObject, date_time) == 144);
static_assert(offsetof(LabelObject, centred) == 148);
static_assert(offsetof(LabelObject, centring_width) == 152);
static_assert(offsetof(LabelObject, value) == 156);
static_assert(offsetof(LabelObject, serial_alphabet) == 277);
static_assert(offsetof(LabelObject, template_) == 318);
static_assert(offsetof(LabelObject, font_name) == 359);
static_assert(offsetof(LabelObject, field_name) == 383);
static_assert(offsetof(LabelObject, items) == 404);
static_assert(sizeof(LabelObject) == 444);

// A whole label as the programs hold it.
struct Label {
  LabelHeader header{};
  SheetLayout layout{};
  LabelObject objects[kMaxObjects]{};
  int count = 0;
};

// A new label: 100 x 60 mm, gap 3 mm, one label per sheet.
void reset_to_new_label(LabelHeader& header, SheetLayout& layout);

// Input objects take their values from records: not a multi-link, not a line
// or box, not a date/time stamp and not fixed data.
bool is_input_object(const LabelObject& object);

// The indexes of the input objects in object order: the columns of record
// lines and of the record grid.
std::vector<int> input_list(const LabelObject* objects, int count);

}  // namespace lbl
