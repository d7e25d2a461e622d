// Values of label objects: serial numbers, links, the printed form, sheets and print modes.

#include <gtest/gtest.h>

#include <memory>

#include "config/keyed_record_file.h"
#include "config/printer_type.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/print_mode.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {
namespace {

// Builds a plain object with no link, the given kind and its value copied into the fixed field.
LabelObject text_object(const char* value, int kind = 0) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = kind;
  set_field(o.value, value);
  return o;
}

// Turns counting on. A window length of 0 counts over the whole value, as "0099" becoming "0100"
// shows.
LabelObject serial(const char* value, const char* alphabet, int step = 1, int start = 0, int length = 0) {
  LabelObject o = text_object(value);
  o.serial_on = 1;
  o.serial_step = step;
  o.window_start = start;
  o.window_length = length;
  set_field(o.serial_alphabet, alphabet);
  return o;
}

TEST(Serial, AdvancesWithCarries) {
  struct Case {
    LabelObject object;
    long long amount;
    const char* expected;
  } cases[] = {
      {serial("A9Z", "(0-9,A-Z)"), 1, "AA0"},
      {serial("0099", "(0-9)"), 1, "0100"},
      {serial("12-99", "(0-9)"), 1, "13-00"},
      {serial("100", "(0-9)", -1), 1, "099"},
      {serial("999", "0123456789"), 1, "000"},  // the carry out of the left is dropped
      {serial("000", "(0-9)", -1), 1, "999"},
      {serial("0095", "(0-9)", 7), 3, "0116"},
      {serial("AB0009CD", "(0-9)", 1, 2, 4), 1, "AB0010CD"},  // only the window counts
      {serial("AB", "(0-9)", 1, 4, 3), 1, "AB     "},         // a window past the value: blanks, which do not count
      {serial("ZZ", "(A-Z)", 1), 27, "BA"},
      {serial("7", "(9-0)"), 5, "2"},  // a range given high to low
      {serial("12", ""), 5, "12"},     // no alphabet: nothing to count
  };
  for (Case& c : cases) {
    advance_serial(c.object, c.amount);
    EXPECT_EQ(field_text(c.object.value), c.expected);
  }
}

TEST(Serial, ZeroSuppressionPrintsBlanks) {
  LabelObject o = serial("0099", "(0-9)");
  advance_serial(o, 1);
  o.zero_suppression = 1;
  // Leading zeros print as blanks in the prepared text: "0100" prints as " 100".
  EXPECT_EQ(prepare_value(o), " 100");
  LabelObject zero = serial("0000", "(0-9)");
  zero.zero_suppression = 1;
  EXPECT_EQ(prepare_value(zero), "   0") << "the last character of the window stays";
}

TEST(PrepareValue, FixedLengthAndBlankRemoval) {
  struct Case {
    const char* value;
    int rule;
    int length;
    const char* expected;
  } cases[] = {
      {"ABCDEFG", 1, 5, "ABCDE"},     {"AB", 1, 5, "AB   "},
      {"AB\xA4\xA4", 1, 3, "AB "},  // a two-byte character is not split
      {"  A  B  ", 2, 1, "A  B  "},   {"  A  B  ", 2, 2, "AB"},
      {"  A  B  ", 2, 4, "  A  B"},   {"  A  B  ", 2, 5, "A  B"},
      {"  A  B  ", 0, 5, "  A  B  "},
  };
  for (const Case& c : cases) {
    LabelObject o = text_object(c.value);
    o.length_rule = c.rule;
    o.length = c.length;
    EXPECT_EQ(prepare_value(o), c.expected) << c.value << " rule " << c.rule << "/" << c.length;
  }
  LabelObject code128 = text_object("1234", 3);
  code128.font = 18;
  set_field(code128.template_, "A3B1");
  EXPECT_EQ(prepare_value(code128), "1234") << "Code 128 keeps its conversion setting out of the value";
  LabelObject ean = text_object("1234", 3);
  ean.font = 3;
  set_field(ean.template_, "?-???");
  EXPECT_EQ(prepare_value(ean), "1-234");
}

TEST(Links, SingleMultiAndCheckDigits) {
  LabelObject objects[6] = {text_object("ABCDEFG"), text_object("590123412345", 3),
                            text_object("xxxxxx"),  text_object("old"),
                            text_object(""),        text_object("keep")};
  objects[1].font = 6;  // EAN-13
  objects[2].link = 0;
  objects[2].link_start = 2;
  objects[2].link_position = 1;
  // Takes 3 bytes from index 2 of object 0 ("CDE") and writes them at index 1 of "xxxxxx".
  objects[2].link_length = 3;  // CDE into x at 1
  objects[3].link = 1;         // whole barcode value and its check digit
  objects[4].link = kMultiLink;
  objects[4].item_count = 3;
  // Each item holds a source object, a start and a length. A source shorter than the length is
  // padded with blanks.
  objects[4].items[0] = {0, 5, 4};   // "FG" + 2 blanks
  objects[4].items[1] = {1, 0, 3};   // "590"
  objects[4].items[2] = {42, 0, 2};  // no such object: blanks
  objects[5].link = 77;              // no such object: unchanged
  // resolve_links changes the values in place. Object 3 gets the EAN-13 value of object 1 with its
  // check digit 7 appended.
  resolve_links(objects, 6);
  EXPECT_EQ(field_text(objects[2].value), "xCDExx");
  EXPECT_EQ(field_text(objects[3].value), "5901234123457");
  EXPECT_EQ(field_text(objects[4].value), "FG  590  ");
  EXPECT_EQ(field_text(objects[5].value), "keep");

  LabelObject past[2] = {text_object("AB"), text_object("zz")};
  past[1].link = 0;
  past[1].link_start = 5;
  past[1].link_length = 3;
  resolve_links(past, 2);
  EXPECT_EQ(field_text(past[1].value), "   ") << "a start past the source gives blanks";
}

TEST(Links, ComposedValuesAreCutToTheField) {
  LabelObject objects[2] = {text_object(std::string(120, 'a').c_str()), text_object("")};
  objects[1].link = kMultiLink;
  objects[1].item_count = 2;
  objects[1].items[0] = {0, 0, 99};
  objects[1].items[1] = {0, 0, 99};
  // Two 99-byte pieces make 198 bytes, which are cut to the field size. set_value instead refuses
  // a 121-byte value outright and accepts 120 bytes.
  resolve_links(objects, 2);
  EXPECT_EQ(field_text(objects[1].value).size(), kMaxValueBytes);
  LabelObject target = text_object("");
  EXPECT_FALSE(set_value(target, std::string(121, 'b')));
  EXPECT_TRUE(set_value(target, std::string(120, 'b')));
}

TEST(Sheet, OffsetsForEveryOrder) {
  // sheet_position_offset(layout, column, row) gives how far a position's serials run ahead of the
  // first. Order 0 counts row by row (row * 2 + column), and order 1 column by column (column * 3
  // + row). Orders 4 to 6 mirror 0 to 2 from the bottom, and order 7 counts one number per column
  // from the right.
  SheetLayout layout{{1, 0, 2, 0, 3, 0}};  // 2 across, 3 down
  struct Case {
    int order;
    int offsets[3][2];  // [row][column]
  } cases[] = {
      {0, {{0, 1}, {2, 3}, {4, 5}}}, {1, {{0, 3}, {1, 4}, {2, 5}}}, {2, {{0, 0}, {1, 1}, {2, 2}}},
      {3, {{0, 1}, {0, 1}, {0, 1}}}, {4, {{4, 5}, {2, 3}, {0, 1}}}, {5, {{2, 5}, {1, 4}, {0, 3}}},
      {6, {{2, 2}, {1, 1}, {0, 0}}}, {7, {{1, 0}, {1, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    layout[SheetLayout::kOrder] = c.order;
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        EXPECT_EQ(sheet_position_offset(layout, k, j), c.offsets[j][k]) << "order " << c.order;
  }
  SheetLayout three_across{{1, 7, 3, 0, 1, 0}};
  // The advance per sheet is the count of distinct numbers on it times the amount. Order 7 with 3
  // columns gives 3, and order 2 with 5 rows gives 5. Order 0 on 4 by 5 with amount 2 gives 20 * 2
  // = 40. A first entry of 0 passes the amount through unchanged.
  EXPECT_EQ(job_advance_amount(three_across, 1), 3);
  EXPECT_EQ(job_advance_amount(SheetLayout{{0, 7, 3, 0, 1, 0}}, 2), 2);
  EXPECT_EQ(job_advance_amount(SheetLayout{{1, 2, 4, 0, 5, 0}}, 1), 5);
  EXPECT_EQ(job_advance_amount(SheetLayout{{1, 0, 4, 0, 5, 0}}, 2), 40);
}

TEST(Sheet, PositionValuesAdvanceOnlyTakingPartSerials) {
  auto label = std::make_unique<Label>();
  label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  label->objects[0] = serial("001", "(0-9)");
  label->objects[1] = serial("001", "(0-9)");
  label->objects[1].data_kind = 1;  // unlinked fixed data: the same on every label of the sheet
  label->objects[2] = text_object("");
  label->objects[2].link = 0;
  label->count = 3;
  resolve_links(label->objects, 3);
  LabelObject out[3];
  // Position column 1, row 0 has offset 1 in row order, so the counter shows "002". The fixed-data
  // object keeps "001".
  position_values(*label, 1, 0, out);
  EXPECT_EQ(field_text(out[0].value), "002");
  EXPECT_EQ(field_text(out[1].value), "001");
  EXPECT_EQ(field_text(out[2].value), "002") << "links follow the advanced value";
  // Both objects advance by the sheet's two numbers, "001" to "003", including the fixed-data one
  // that stayed put across positions.
  advance_after_print(*label, 1);
  EXPECT_EQ(field_text(label->objects[0].value), "003");
  EXPECT_EQ(field_text(label->objects[1].value), "003");
}

TEST(PrintMode, DecidedByAlphabetsCodesAndKinds) {
  test::RawRecords raw;
  raw.put(0, 0, "Kind=31,0,1,2;");
  raw.put(31, 0, "10");
  raw.put(200, 0, "JP=11,0,3,10;");
  raw.put(200, 20, "BarC=20,0,25,4;");
  raw.put(200, 40, "BarD=20,4,25,4;");
  raw.put(211, 0, "(0-9)");
  raw.put(212, 0, "(A-Z");  // countable only with a closing parenthesis
  raw.put(213, 0, "(0-9,A-Z)");
  for (int i = 0; i < 25; ++i) raw.put(220 + i, 0, i == 15 ? "128 -   " : "EAN8EAN8");
  // Alphabets listed from record 211 on can be counted by the printer, but "(A-Z" lacks its
  // parenthesis, so "(A-Z)" cannot be. The 25 barcode records from 220 hold BarC in columns 0 to 3
  // and BarD in 4 to 7. Only record 235 differs, holding "128" and "-".
  KeyedRecordFile config = KeyedRecordFile::from_bytes(raw.bytes());

  auto mode = [&](LabelObject o) { return decide_print_mode(&o, 1, config, 0); };
  EXPECT_EQ(mode(text_object("1")), kNoSerials);
  EXPECT_EQ(mode(serial("1", "(0-9)")), kPrinterCounts);
  EXPECT_EQ(mode(serial("1", "(A-Z)")), kProgramCounts);
  EXPECT_EQ(mode(serial("1", "0123")), kProgramCounts);
  LabelObject code = serial("1", "(0-9)");
  code.kind = 3;
  code.font = 18;
  EXPECT_EQ(mode(code), kProgramCounts) << "without the readable line the code is BarD, which is -";
  code.readable = 1;
  EXPECT_EQ(mode(code), kPrinterCounts) << "with the readable line the code is BarC, 128";
  LabelObject windows_text = serial("1", "(0-9)");
  windows_text.kind = 2;
  EXPECT_EQ(mode(windows_text), kProgramCounts);

  LabelHeader header{};
  // Reversed pages, or a printer without counters, force program counting even when the objects
  // would let the printer count.
  header.reverse_page = 1;
  EXPECT_EQ(job_print_mode(kPrinterCounts, header, true), kProgramCounts);
  header.reverse_page = 0;
  EXPECT_EQ(job_print_mode(kPrinterCounts, header, false), kProgramCounts) << "a printer without counters";
  EXPECT_EQ(job_print_mode(kPrinterCounts, header, true), kPrinterCounts);
  EXPECT_EQ(job_print_mode(kProgramCounts, header, true), kProgramCounts);
  EXPECT_EQ(printer_type_kind(config, 0), 10);
}

}  // namespace
}  // namespace lbl
