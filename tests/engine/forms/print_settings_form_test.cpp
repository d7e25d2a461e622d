/*
 * Tests the print settings form, the serial settings form and the printer reset byte stream
 * against fixed inputs. The print settings form is built over a config record file, a label header
 * and an object array. Its port, delimiter and blank-label choices are checked to reach the header
 * straight away, and choices outside its lists are ignored. The serial settings form is saved to a
 * temporary directory and reopened to check the exact file bytes. The reset test rebuilds the
 * expected stream from small framing helpers and compares it byte for byte with what the sink
 * receives.
 */
#include "forms/print_settings_form.h"

#include <gtest/gtest.h>

#include "forms/printer_reset_stream.h"
#include "forms/serial_settings_form.h"
#include "tests/engine/forms/form_test_config.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

// Fresh state for one form: the config is parsed from the shared test bytes, and the header and
// four objects are value-initialised, so every field a row does not set reads 0.
struct Fixture {
  KeyedRecordFile config = KeyedRecordFile::from_bytes(test::form_test_config_bytes());
  LabelHeader header{};
  LabelObject objects[4]{};
};

TEST(PrintSettingsForm, ButtonsFollowThePort) {
  struct Row {
    const char* model;
    int type;
    int port;
    bool ports;
    bool reset_shown;
    bool reset_enabled;
    bool serial;
    bool printers;
  };
  // In these rows the ports stay enabled except in the type-1 driver row. Serial settings are
  // enabled only on the COM ports, and the printer list shows only on the LAN port. Reset is
  // enabled only where it is shown and the port is COM2 or LAN, not the file port.
  const Row rows[] = {
      {"TSC ONE", 0, kPortCom1, true, false, false, true, false},
      {"INTERMEC 3440", 2, kPortCom2, true, true, true, true, false},
      {"INTERMEC 3440 PLUS", 2, kPortFile, true, true, false, false, false},
      {"INTERMEC 344", 2, kPortLpt1, true, false, false, false, false},
      {"INTERMEC 3440", 2, kPortLocalLan, true, true, true, false, true},
      {"WIN PRINTER", 1, kPortDriver, false, false, false, false, false},
  };
  for (const Row& row : rows) {
    // A new fixture per row keeps one row's header edits out of the next row.
    Fixture f;
    set_field(f.header.model, row.model);
    f.header.printer_type = row.type;
    f.header.port = row.port;
    PrintSettingsForm form(f.config, f.header, f.objects, 0);
    // The model and port are streamed into each message so that a failing row can be told apart.
    EXPECT_EQ(form.ports_enabled(), row.ports) << row.model << " " << row.port;
    EXPECT_EQ(form.reset_shown(), row.reset_shown) << row.model << " " << row.port;
    EXPECT_EQ(form.reset_enabled(), row.reset_enabled) << row.model << " " << row.port;
    EXPECT_EQ(form.serial_settings_enabled(), row.serial) << row.model << " " << row.port;
    EXPECT_EQ(form.printer_list_shown(), row.printers) << row.model << " " << row.port;
  }
}

TEST(PrintSettingsForm, ChoicesReachTheHeaderAtOnce) {
  Fixture f;
  f.header.delimiter = 1;
  PrintSettingsForm form(f.config, f.header, f.objects, 0);
  // The test config lists three delimiters, so the valid choices are 0 to 2, and the header's
  // preset 1 is read back as the current choice.
  EXPECT_EQ(form.delimiters().size(), 3u);
  EXPECT_EQ(form.delimiter(), 1);
  form.choose_port(kPortLpt2);
  EXPECT_EQ(f.header.port, kPortLpt2);
  // 6 is not a port the form accepts, so the header keeps the LPT2 it has just received.
  form.choose_port(6);
  EXPECT_EQ(f.header.port, kPortLpt2);
  form.choose_delimiter(2);
  EXPECT_EQ(f.header.delimiter, 2);
  form.choose_delimiter(3);
  EXPECT_EQ(f.header.delimiter, 2) << "not one of the list";
  // The bool is stored in the header as the integer 1.
  form.set_blank_label(true);
  EXPECT_EQ(f.header.blank_label, 1);
}

// With printer type 1 on the driver port the port is locked, so choosing COM1 leaves the header on
// the driver port.
TEST(PrintSettingsForm, DriverTypeKeepsItsPort) {
  Fixture f;
  f.header.printer_type = 1;
  f.header.port = kPortDriver;
  PrintSettingsForm form(f.config, f.header, f.objects, 0);
  form.choose_port(kPortCom1);
  EXPECT_EQ(f.header.port, kPortDriver);
}

TEST(PrintSettingsForm, MissingDelimiterListGivesAnEmptyList) {
  // The false argument builds the config without its delimiter list, so the form has no entries
  // and reports -1 as its choice.
  KeyedRecordFile config = KeyedRecordFile::from_bytes(test::form_test_config_bytes(false));
  LabelHeader header{};
  // A null object array is accepted when the count is 0.
  PrintSettingsForm form(config, header, nullptr, 0);
  EXPECT_TRUE(form.delimiters().empty());
  EXPECT_EQ(form.delimiter(), -1);
  form.choose_delimiter(0);
  EXPECT_EQ(header.delimiter, 0);
}

TEST(PrintSettingsForm, VariableFields) {
  struct Row {
    const char* what;
    int link, kind, date_time, data_kind;
    bool listed;
  };
  // Traced: rows 0, 2 and 6 are listed, so the expected indices are {0, 2, 6}. Link -1, kind 7, a
  // date/time flag or data kind 1 each drop an object, while link 3 with kind 3 and data kind 2
  // stays.
  const Row rows[] = {
      {"plain text", 99, 0, 0, 0, true}, {"multi-link", -1, 0, 0, 0, false}, {"single link", 3, 3, 0, 2, true},
      {"line", 99, 7, 0, 0, false},      {"date stamp", 99, 0, 1, 0, false}, {"fixed data", 99, 0, 0, 1, false},
      {"text block", 99, 5, 0, 0, true},
  };
  LabelObject objects[std::size(rows)]{};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    objects[i].link = rows[i].link;
    objects[i].kind = rows[i].kind;
    objects[i].date_time = rows[i].date_time;
    objects[i].data_kind = rows[i].data_kind;
  }
  std::vector<int> expected;
  for (std::size_t i = 0; i < std::size(rows); ++i)
    if (rows[i].listed) expected.push_back(static_cast<int>(i));
  EXPECT_EQ(variable_field_list(objects, static_cast<int>(std::size(rows))), expected);
  // A negative count yields an empty list.
  EXPECT_TRUE(variable_field_list(objects, -3).empty());
}

TEST(SerialSettingsForm, WritesTheFileByteForByte) {
  test::TempDir dir;
  // No file exists yet, so the form opens with every list at index 0, and port 0 is named COM1.
  SerialSettingsForm missing(dir / "com_port.set", 0);
  EXPECT_EQ(missing.selection(SerialSettingsForm::kBaud), 0);
  EXPECT_EQ(missing.port_name(), "COM1");
  SerialSettingsForm form(dir / "com_port.set", 1);
  form.select(SerialSettingsForm::kBaud, 3);
  form.select(SerialSettingsForm::kParity, 2);
  form.select(SerialSettingsForm::kDataBits, 1);
  form.select(SerialSettingsForm::kStopBits, 1);
  // Parity has three choices, 0 to 2, so 3 is dropped and index 2 stays.
  form.select(SerialSettingsForm::kParity, 3);  // not one of the list
  // The saved file holds five 4-byte little-endian integers, 20 bytes in all, in a fixed field
  // order that does not follow the order of the select calls.
  ASSERT_TRUE(form.save());
  // port 1, baud index 3, data bits index 1, parity index 2, stop bits index 1
  EXPECT_EQ(test::read_bytes(dir / "com_port.set"),
            std::string("\x01\0\0\0\x03\0\0\0\x01\0\0\0\x02\0\0\0\x01\0\0\0", 20));
  // Reopening with port 0 reads the saved indices back, while the port name still follows the
  // constructor argument.
  SerialSettingsForm again(dir / "com_port.set", 0);
  EXPECT_EQ(again.selection(SerialSettingsForm::kBaud), 3);
  EXPECT_EQ(again.port_name(), "COM1") << "the port being set up, not the one saved";
  EXPECT_EQ(SerialSettingsForm::choices(SerialSettingsForm::kParity),
            (std::vector<std::string>{"None", "Even", "Odd"}));
}

// Wraps a body between the byte 0x02 and the byte 0x03, the frame that every reset write is sent
// in.
std::string framed(const std::string& body) { return "\x02" + body + "\x03"; }
// Frames a body that starts with the byte 0x0F, the form used by the setting commands after the
// prefix.
std::string si(const std::string& body) { return framed("\x0F" + body); }

// Fixed opening of every reset stream: an ESC P frame, one G frame for each n from 0 to 99, then
// R, ESC C1 and ESC k frames, which makes 104 writes.
std::string reset_prefix() {
  std::string bytes = framed("\x1BP");
  for (int n = 0; n < 100; ++n) bytes += framed("G" + std::to_string(n) + ";");
  return bytes + framed("R") +
         framed(
             "\x1B"
             "C1") +
         framed("\x1Bk");
}

TEST(PrinterReset, StreamByteForByte) {
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> values;
    std::string middle;  // from the F command to the D command
    std::string density;
  };
  const std::vector<std::string> density = {"L  low     ", "M", "HIGH"};
  // Worked middles: settings[0] gives F, as 4 in the first row. settings[5] above 0 gives R1, and
  // adds r<value> only while settings[8] is 0, as 7 in the second row. settings[10] set adds
  // f<settings[2]>, 33 in the last row. The density is settings[4]'s entry fitted to three
  // characters: "L  low" is cut to "L  ", "M" is padded to "  M", "HIGH" is cut to "HIG", and
  // index 9, past the list, gives three spaces.
  const Row rows[] = {
      {"no cutter, no value 5", {{0, 4}, {3, 12}, {4, 0}}, si("F4") + si("R0"), "L  "},
      {"value 5 above 0", {{5, 7}, {4, 1}}, si("F0") + si("R1") + si("r7"), "  M"},
      {"value 8 set, value 5 above 0", {{8, 2}, {5, 1}, {4, 2}}, si("F0") + si("R1"), "HIG"},
      {"value 8 set, value 5 zero", {{8, 2}, {4, 9}}, si("F0") + si("R0"), "   "},
      {"value 10 set", {{10, 1}, {2, 33}}, si("F0") + si("f33") + si("R0"), "L  "},
  };
  for (const Row& row : rows) {
    LabelHeader header{};
    // Settings that a row does not list stay 0 from the value-initialised header.
    for (auto [k, v] : row.values) header.settings[k] = v;
    const auto& v = header.settings;
    // The tail after the middle is the same for every row: one framed command per setting in this
    // fixed order, with settings 11 and 10 sent as 1/0 flags, closed by a frame holding the byte
    // 0x08.
    std::string expected = reset_prefix() + row.middle + si("D" + std::to_string(v[3])) + si("g1," + row.density) +
                           si("H" + std::to_string(v[7])) + si("Z" + std::to_string(v[9])) + si(v[11] ? "c1" : "c0") +
                           si("N" + std::to_string(v[13])) + si("L" + std::to_string(v[14])) +
                           si("T" + std::to_string(v[8])) + si(v[10] ? "t1" : "t0") + framed("\x08");
    BufferSink sink;
    // The writes are built first and then sent, and sending to the in-memory sink is expected to
    // succeed.
    ASSERT_TRUE(send_printer_reset(sink, printer_reset_writes(header, density)));
    EXPECT_EQ(sink.bytes, expected) << row.what;
  }
  // With an all-zero header the middle is just F0 and R0. The count is therefore 1 + 100 + 1 + 2
  // for the prefix, plus 12 for the two middle commands, the nine setting commands and the closing
  // frame.
  EXPECT_EQ(printer_reset_writes(LabelHeader{}, density).size(), 1u + 100 + 1 + 2 + 12) << "one write each";
}

}  // namespace
}  // namespace lbl
