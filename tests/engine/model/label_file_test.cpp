/*
 * Checks the label file format from both sides. fixture() builds a three-object label in memory
 * and kFixtureText is its stored form: writing the fixture must give the text byte for byte, and
 * parsing the text must give the fixture back. parse_label_text is given a model lookup and
 * returns one of the kLabel result codes. Other cases cover refused texts, object and name line
 * variants, numbers out of bounds, random noise, and a round trip on disk. On disk,
 * read_label_file takes the printer type from a model list file.
 */
#include "model/label_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "config/keyed_record_file.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

using test::TempDir;

// Model lookup of the parser tests: "TTP" and anything beginning with it are
// type 3, everything else unknown.
int lookup(std::string_view model) { return model.substr(0, 3) == "TTP" ? 3 : -1; }

// The result code is checked with EXPECT, so the label is still returned and the caller can look
// at what was read even when the code differs.
std::unique_ptr<Label> parse(const std::string& text, int expected_result = kLabelRead, std::string* name = nullptr) {
  auto label = std::make_unique<Label>();
  EXPECT_EQ(parse_label_text(text, lookup, *label, name), expected_result);
  return label;
}

// A label of three objects covering the number formats, link items, a Big5
// field name whose second byte is 0x5C and a value holding ";".
std::unique_ptr<Label> fixture() {
  auto label = std::make_unique<Label>();
  LabelHeader& h = label->header;
  // Fields not set below keep the values of a new label, and the stored header lines must match
  // those values.
  reset_to_new_label(h, label->layout);
  h.printer_type = 3;
  h.direction = 1;
  h.port = 4;
  h.settings[0] = 2;
  h.settings[2] = 8;
  // This -1 is the last number of the second header line in kFixtureText.
  h.settings[29] = -1;
  set_field(h.model, "TTP-244");
  set_field(h.name, "demo");

  LabelObject& text = label->objects[0];
  text.link = 99;
  text.font = 2;
  text.width = 12;
  text.height = 20;
  text.x = 50;
  text.y = 30;
  text.serial_on = 1;
  text.serial_step = 1;
  set_field(text.field_name, "\xB3\x5C");  // 許
  set_field(text.font_name, "2");
  set_field(text.serial_alphabet, "(0-9)");
  set_field(text.value, "0001");

  LabelObject& code = label->objects[1];
  code.link = -1;
  code.kind = 3;
  code.font = 18;
  code.width = 4;
  code.height = 80;
  code.x = 100;
  code.y = 200;
  code.narrow = 2;
  code.readable = 1;
  code.readable_position = 1;
  code.item_count = 2;
  code.items[0] = {0, 0, 5};
  // Item numbers are written two characters wide and run together. These two items therefore
  // appear in kFixtureText as " 0 0 5 2 113".
  code.items[1] = {2, 1, 13};
  code.centred = 1;
  code.centring_width = 300;
  // The value is the last field of its name line, ": 1;;;;;A;B", so the ';' inside it is kept when
  // read.
  set_field(code.value, "A;B");

  LabelObject& box = label->objects[2];
  box.link = 99;
  box.kind = 9;
  box.width = 1200;
  box.height = 400;
  box.x = -5;
  box.x_end = 1195;
  box.y_end = 400;
  box.gap = 3;
  box.data_kind = 1;
  box.serial_step = -1000;
  label->count = 3;
  return label;
}

// The stored form, written out by hand from the format.
const std::string kFixtureText =
    "\x03;100.0;60.0;TTP-244;demo;3;3.0;1;4;0;0;0;0;1;0;1;0;0;\r\n"
    "2;0;8;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;-1;\r\n"
    "; 0;99; 0; 2;  12;  20;  50;  30;   0;   0;0;0;0;  0; 0;0;0;"
    "0;0;0;0;  0;1;   1; 0; 0; 0; 0; 0; 0; 0; 0;0;0;\r\n"
    "; 1;-1; 3;18;   4;  80; 100; 200;   0;   0;0;0;0;  0; 0;2;0;"
    "1;1;0;0;  0;0;   0; 0; 0; 0; 0; 0; 0; 0; 2; 0 0 5 2 113;1;300;\r\n"
    "; 2;99; 9; 0;1200; 400;  -5;   0;1195; 400;0;0;1;  3; 0;0;0;"
    "0;0;0;0;  0;0;-1000; 0; 0; 0; 0; 0; 0; 0; 0;0;0;\r\n"
    ": 0;\xB3\x5C;2;(0-9);;0001\r\n"
    ": 1;;;;;A;B\r\n"
    ": 2;;;;;\r\n";

TEST(LabelFile, WrittenByteForByte) {
  auto label = fixture();
  EXPECT_EQ(label_file_text(label->header, label->layout, label->objects, label->count), kFixtureText);
}

TEST(LabelFile, ReadsWhatItWritesAndReturnsTheStoredName) {
  auto original = fixture();
  std::string name;
  auto read = parse(kFixtureText, kLabelRead, &name);
  EXPECT_EQ(name, "demo");
  EXPECT_EQ(read->count, 3);
  EXPECT_EQ(read->header.printer_type, 3);
  // The stored name comes out only through the name argument. That is why the fixture's name is
  // cleared before the memory of the two headers is compared.
  EXPECT_EQ(field_text(read->header.name), "") << "the stored name is not part of the model";
  set_field(original->header.name, "");
  // Only the first kLabelHeaderFieldBytes of the header are compared.
  EXPECT_EQ(std::memcmp(&read->header, &original->header, kLabelHeaderFieldBytes), 0);
  EXPECT_EQ(std::memcmp(&read->layout, &original->layout, sizeof(SheetLayout)), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::memcmp(&read->objects[i], &original->objects[i], sizeof(LabelObject)), 0) << "object " << i;
}

TEST(LabelFile, ResultsForFilesThatAreNotLabels) {
  // Dropping the leading 0x03 from the body tests the first byte. A text that starts with any
  // other byte, or is empty, is not a label. A model the lookup does not know gives
  // kLabelUnsupported instead.
  std::string body = kFixtureText.substr(1);
  parse("3" + body, kLabelNotALabel);
  parse(" " + body, kLabelNotALabel);
  parse("", kLabelNotALabel);
  std::string other_model = kFixtureText;
  other_model.replace(other_model.find("TTP-244"), 7, "XYZ-244");
  parse(other_model, kLabelUnsupported);
}

TEST(LabelFile, ObjectLineVariants) {
  // This head uses bare '\n' line ends, while the NameLines head uses "\r\n"; both are read.
  const std::string head = "\x03;50.0;30.0;TTP;x;0;2.0;0;0;0;0;0;0;1;0;1;0;0;\n0;\n";
  struct Case {
    const char* name;
    std::string line;
    int x, item_count, centred, centring_width;
  } cases[] = {
      {"index of three digits",
       ";123;99; 0; 1;  10;  10;  42;   7;   0;   0;0;0;0;  0; 0;0;0;0;0;0;0;  0;0;   0; 0; 0; 0; 0; 0; 0; 0; 0;1;50;",
       42, 0, 1, 50},
      {"without the two trailing numbers", ";0;99;0;1;10;10;43;7;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0", 43,
       0, 0, 0},
      {"padded numbers",
       "; 0;99; 0; 1;  10;  10;   44;   7;   0;   0;0;0;0;  0; 0;0;0;0;0;0;0;  0;0;   0; 0; 0; 0; 0; 0; 0; 0; 1; 1 2 "
       "3;1;9;",
       44, 1, 1, 9},
      {"item count beyond thirteen is cut",
       ";0;-1;3;18;2;50;45;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;99; 1 2 3 4 5 6;0;0;", 45, 13, 0, 0},
  };
  for (const Case& c : cases) {
    auto label = parse(head + c.line + "\n");
    ASSERT_EQ(label->count, 1) << c.name;
    const LabelObject& o = label->objects[0];
    EXPECT_EQ(o.x, c.x) << c.name;
    EXPECT_EQ(o.item_count, c.item_count) << c.name;
    EXPECT_EQ(o.centred, c.centred) << c.name;
    EXPECT_EQ(o.centring_width, c.centring_width) << c.name;
  }
  // In the padded row, the item field " 1 2 3" is read as source 1, start 2, count 3.
  auto items = parse(head + cases[2].line + "\n");
  EXPECT_EQ(items->objects[0].items[0].source, 1);
  EXPECT_EQ(items->objects[0].items[0].start, 2);
  EXPECT_EQ(items->objects[0].items[0].count, 3);
  // An item count of 99 is cut to 13. Only six numbers follow it, so items[1] starts at the fourth
  // number and later items are zero.
  auto cut = parse(head + cases[3].line + "\n");
  EXPECT_EQ(cut->objects[0].items[1].source, 4);
  EXPECT_EQ(cut->objects[0].items[12].source, 0) << "pieces past the field read as 0";
}

TEST(LabelFile, NameLines) {
  const std::string head =
      "\x03;50.0;30.0;TTP;x;0;2.0;0;0;0;0;0;0;1;0;1;0;0;\r\n0;\r\n"
      ";0;99;0;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\r\n";
  // A value longer than its field is cut on a character boundary.
  std::string long_value = "A" + std::string(60, '\xA4');  // 'A' then 30 two-byte characters "\xA4\xA4"
  long_value += std::string(100, 'z');
  auto label = parse(head + ": 0;F;N;(A-Z);??;" + long_value + "\r\n");
  const LabelObject& o = label->objects[0];
  EXPECT_EQ(field_text(o.field_name), "F");
  EXPECT_EQ(field_text(o.font_name), "N");
  EXPECT_EQ(field_text(o.serial_alphabet), "(A-Z)");
  EXPECT_EQ(field_text(o.template_), "??");
  EXPECT_EQ(field_text(o.value), long_value.substr(0, 120)) << "61 + 59 bytes: the cut falls after 'z's";

  // 'A' is followed by 120 bytes 0xA4, so byte 120 is the first half of a pair. The value ends
  // after byte 118, giving 1 + 59 * 2 = 119 bytes.
  auto split = parse(head + ": 0;F;N;;;" + "A" + std::string(120, '\xA4') + "\r\n");
  EXPECT_EQ(field_text(split->objects[0].value).size(), 119u) << "a two-byte character is not split";

  // Name lines for objects never read, and blank lines, are passed over.
  auto stray = parse(head + ": 5;Z;;;;v\r\n\r\n:-1;Z;;;;v\r\n");
  EXPECT_EQ(stray->count, 1);
  EXPECT_EQ(field_text(stray->objects[0].field_name), "");
}

TEST(LabelFile, MoreThanTwoHundredObjectsAreRefused) {
  std::string text = "\x03;50.0;30.0;TTP;x;0;2.0;0;0;0;0;0;0;1;0;1;0;0;\n0;\n";
  // Exactly 200 object lines are read. A 201st, even a short one, makes the whole text not a
  // label.
  for (int i = 0; i < 200; ++i) text += ";0;99;0;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;\n";
  parse(text, kLabelRead);
  parse(text + ";0;99;0;1;\n", kLabelNotALabel);
}

// A label whose header or object line carries one hostile number: refused
// with the field named, never read into numbers that overflow when printed.
TEST(LabelFile, NumbersBeyondTheirBoundsAreRefused) {
  const std::vector<std::string> header = {"50.0", "30.0", "TTP", "x", "0", "2.0", "0", "0", "0",
                                           "0",    "0",    "0",   "1", "0", "1",   "0", "0"};
  // Field 1 is the link, field 3 the font, and fields 4 and 5 the width and height, in the order
  // of the object lines of kFixtureText.
  std::vector<std::string> object(34, "0");
  object[1] = "99", object[3] = "1", object[4] = object[5] = "10";
  // The text is built from one header line, the layout line "0;", and one object line.
  auto text_of = [](std::vector<std::string> h, std::vector<std::string> o) {
    std::string text = "\x03";
    for (const std::string& f : h) text += ";" + f;
    text += ";\n0;\n";
    for (const std::string& f : o) text += ";" + f;
    return text + ";\n";
  };
  // The unchanged fields parse, so each refusal below comes from the single field its row changes.
  parse(text_of(header, object), kLabelRead);
  struct Case {
    bool in_header;
    int field;
    const char* value;
    const char* problem;
  } cases[] = {
      {true, 0, "1e308", "label width"},
      {true, 1, "1e39", "label height"},  // beyond float: infinite
      {true, 5, "-1", "label gap"},
      {true, 12, "2147483647", "sheet: labels across 2147483647 is beyond 100"},
      {true, 14, "101", "sheet: labels down"},
      {false, 6, "2147483647", "object 0: x 2147483647 is beyond 1000000"},
      {false, 8, "-2147483648", "object 0: x_end"},
      {false, 23, "1000001", "object 0: serial_step"},
      {false, 27, "2147483647", "object 0: link_position 2147483647 is beyond 1000"},
      {false, 3, "-2147483648", "object 0: font"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> h = header, o = object;
    (c.in_header ? h : o)[static_cast<std::size_t>(c.field)] = c.value;
    auto label = std::make_unique<Label>();
    std::string problem;
    EXPECT_EQ(parse_label_text(text_of(h, o), lookup, *label, nullptr, &problem), kLabelNotALabel) << c.problem;
    // The problem text names the field, and for some fields also the value and the bound it
    // exceeds.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_EQ(label->count, 0) << "nothing of a refused label is kept";
  }
}

TEST(LabelFile, ArbitraryBytesNeverCrash) {
  std::string noise = "\x03;";
  unsigned seed = 7;
  // A fixed seed makes the noise the same on every run. When bits 8-9 of the seed are clear, about
  // one step in four, the byte is '\n'. Otherwise, when bits 12-13 are clear, about a quarter of
  // the rest, it is ';'. All other steps use bits 16-23 of the seed.
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245 + 12345;
    char c = static_cast<char>(seed >> 16);
    noise += (seed & 0x300) == 0 ? '\n' : (seed & 0x3000) == 0 ? ';' : c;
  }
  auto label = std::make_unique<Label>();
  int result = parse_label_text(noise, lookup, *label);
  // Any of the three results is accepted. The only rule is that the parse ends and keeps no more
  // than kMaxObjects objects.
  EXPECT_TRUE(result == kLabelRead || result == kLabelNotALabel || result == kLabelUnsupported);
  EXPECT_LE(label->count, kMaxObjects);
}

TEST(LabelFileOnDisk, ResultsAndRoundTrip) {
  TempDir dir;
  test::write_bytes(dir / "vardel.doc", test::small_config());
  std::string list = "TTP-244;ZPL 203#####";
  // The model list line is padded with spaces to 80 characters.
  list.resize(80, ' ');
  test::write_bytes(dir / "BP-PRINT.LST", test::model_list(list));

  auto original = fixture();
  ASSERT_TRUE(write_label_file(dir / "a.lei", original->header, original->layout, original->objects, 3));
  EXPECT_EQ(test::read_bytes(dir / "a.lei"), kFixtureText);

  Label read;
  EXPECT_EQ(read_label_file(dir / "a.lei", dir / "vardel.doc", dir / "BP-PRINT.LST", read), kLabelRead);
  // The file and the test lookup both give type 3, but read_label_file takes the type from the
  // model list.
  EXPECT_EQ(read.header.printer_type, 1) << "ZPL 203 is the second MACH value";
  EXPECT_EQ(read_label_file(dir / "none.lei", dir / "vardel.doc", dir / "BP-PRINT.LST", read), kLabelCannotOpen);
  // A directory given as the label path cannot be opened, just like a missing file. A missing
  // model list gives kLabelUnsupported.
  EXPECT_EQ(read_label_file(dir.path(), dir / "vardel.doc", dir / "BP-PRINT.LST", read), kLabelCannotOpen);
  EXPECT_EQ(read_label_file(dir / "a.lei", dir / "vardel.doc", dir / "none.LST", read), kLabelUnsupported);
  EXPECT_FALSE(
      write_label_file(dir / "no-such-dir" / "a.lei", original->header, original->layout, original->objects, 3));
}

}  // namespace
}  // namespace lbl
