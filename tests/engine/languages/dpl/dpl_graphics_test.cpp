// DPL graphics: rendered objects downloaded as PCX into a memory module with
// every pass, numbered in walk order, and recalled by image records.

#include <gtest/gtest.h>

#include "languages/dpl/dpl_generator.h"
#include "tests/engine/languages/dpl/dpl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::DplJob;

constexpr const char* kPreamble =
    "\x02V0\r\x02"
    "e\r\x02O0220\r\x02"
    "f220\r\x02s\r\x02m\r";
constexpr const char* kSetUp = "\x02L\rD11\rH10\rPA\rSA\rpA\rC0000\rR0000\rA1\r\n";
constexpr const char* kBlankRecord = "191100100000000 \r\n";
constexpr const char* kPrint = "\x02Q0001\rE\r";

// The fake renderer's 16 x 2 bitmap as a PCX download: the 128-byte header
// (width - 1 = 15, height - 1 = 1, one plane of 2 bytes a row), then the
// rows F0 00 and 0F FF, where bytes from C0 on go as C1 and the byte.
std::string pcx_16_by_2() {
  std::string header(128, '\0');
  header[0] = 10, header[2] = 1, header[3] = 1;
  header[8] = 15, header[10] = 1;
  header[65] = 1, header[66] = 2, header[68] = 1;
  return header + std::string("\xC1\xF0\x00", 3) + std::string("\x0F\xC1\xFF", 3);
}

std::string download(int number, char module = 'D') {
  return std::string("\x02I") + module + "PLOGO" + std::to_string(number) + "\r\n" + pcx_16_by_2();
}

std::string clear_module(char module = 'D') {
  return std::string(
             "\x01"
             "D\r\x02q") +
         module + "\r\n";
}

std::string image(const char* row, const char* column, int number) {
  return std::string("1Y11000") + row + column + "LOGO" + std::to_string(number) + "\r\n";
}

TEST(DplGraphics, DownloadedWithEveryPassAndRecalledInWalkOrder) {
  DplJob job;
  test::DplFakeRenderer fake;
  job.render = fake.renderer();
  fake.fail_on = "bad";
  Label& l = *job.label;
  add(l, 2, 100, 50, "W1");                      // Windows text
  add(l, 4, 20, 30, "logo.bmp").data_kind = 1;   // picture: placed by its top-left corner
  LabelObject& msi = add(l, 3, 40, 60, "1234");  // MSI: the printer has no code for it
  msi.font = 25;
  add(l, 2, 5, 5, "   ");            // blank: numbered, not drawn, not recalled
  add(l, 2, 6, 6, "bad");            // cannot be drawn: numbered, not recalled
  add(l, 5, 200, 100, "block.txt");  // text block
  auto c = job.context();
  DplGenerator dpl;
  dpl.send_pass(c, PassRequest{1, 0, true, false});
  // Rows from the bottom of the 239-dot sheet: the picture's and the text
  // block's bottom edge (239 - 2 - 30 = 207, 239 - 2 - 100 = 137), the
  // other graphics' anchor (239 - 50 = 189, 239 - 60 = 179).
  const std::string pass = std::string(kPreamble) + clear_module() + download(0) + download(1) + download(2) +
                           download(5) + kSetUp + kBlankRecord + image("0236", "0125", 0) + image("0259", "0025", 1) +
                           image("0224", "0050", 2) + image("0171", "0250", 5) + kPrint;
  EXPECT_EQ(job.out.bytes, pass);
  EXPECT_EQ(fake.calls,
            (std::vector<std::string>{"2:0:1:W1", "4:0:1:logo.bmp", "3:0:1:1234", "2:0:1:bad", "5:0:1:block.txt"}))
      << "rendered with the reverse flag inverted";
  job.out.bytes.clear();
  dpl.send_pass(c, PassRequest{1, 0, false, true});
  EXPECT_EQ(job.out.bytes, pass) << "the module is cleared and filled again with every pass";
}

TEST(DplGraphics, ModuleIsClearedBeforeTheFirstGraphicDrawn) {
  DplJob job;
  test::DplFakeRenderer fake;
  job.render = fake.renderer();
  fake.fail_on = "bad";
  job.label->header.settings[11] = 2;  // module B
  add(*job.label, 2, 6, 6, "bad");
  add(*job.label, 2, 100, 50, "W1");
  auto c = job.context();
  DplGenerator dpl;
  dpl.begin_job(c);
  dpl.download_graphics(c);
  EXPECT_EQ(job.out.bytes, clear_module('B') + download(1, 'B'));
}

TEST(DplGraphics, BothWalksDecideByTheSameBarcodeCode) {
  // A printer type whose code for type 17 exists only with the readable line:
  // without it the barcode is a picture in the download and in the format.
  ConfigSource source = test::shipped_config_source();
  (*test::dpl_key(source, test::kDpl203, "BarC"))[14] = "Q";
  (*test::dpl_key(source, test::kDpl203, "BarD"))[14] = "-";
  const KeyedRecordFile config = test::compile(source);
  DplJob job(test::kDpl203, &config);
  test::DplFakeRenderer fake;
  job.render = fake.renderer();
  LabelObject& without = add(*job.label, 3, 40, 60, "1234567890123456789");
  without.font = 17, without.height = 40, without.width = 4, without.narrow = 2;
  LabelObject& with = add(*job.label, 3, 40, 120, "1234567890123456789");
  with.font = 17, with.height = 40, with.width = 4, with.narrow = 2, with.readable = 1, with.readable_position = 1;
  add(*job.label, 2, 100, 50, "W1");
  auto c = job.context();
  DplGenerator dpl;
  EXPECT_TRUE(dpl.sends_as_graphic(c, without));
  EXPECT_FALSE(dpl.sends_as_graphic(c, with));
  dpl.begin_job(c);
  dpl.download_graphics(c);
  EXPECT_EQ(job.out.bytes, clear_module() + download(0) + download(1));
  job.out.bytes.clear();
  dpl.emit_label(c);
  // The 19-digit code has a check digit: weights 3, 1, … over 1 to 9, 0 to 9.
  EXPECT_EQ(job.out.bytes, std::string(kBlankRecord) + image("0224", "0050", 0) +
                               "1Q420500149"
                               "0050"
                               "1234567890123456789"
                               "0\r\n" +
                               image("0236", "0125", 1));
}

TEST(DplGraphics, Pdf417IsRenderedFromItsDataFile) {
  DplJob job;
  test::DplFakeRenderer fake;
  job.render = fake.renderer();
  add(*job.label, 1, 20, 30, "no-such-template.txt");
  auto c = job.context();
  DplGenerator dpl;
  dpl.begin_job(c);
  dpl.download_graphics(c);
  EXPECT_EQ(job.out.bytes, clear_module() + download(0));
  ASSERT_EQ(fake.calls.size(), 1u);
  EXPECT_NE(fake.calls[0].find("pdfcnv.map"), std::string::npos) << fake.calls[0];
  job.out.bytes.clear();
  dpl.emit_label(c);
  EXPECT_EQ(job.out.bytes, std::string(kBlankRecord) + image("0262", "0025", 0)) << "239 - 30 = 209 dots: 26.2 mm";
}

TEST(DplGraphics, Code128WithItsOwnMarkerCharacterIsAPicture) {
  // "&B" inside the data would switch the printer to subset B.
  DplJob job;
  test::DplFakeRenderer fake;
  job.render = fake.renderer();
  LabelObject& o = add(*job.label, 3, 40, 60, "R&B-1");
  o.font = 18, o.height = 40, o.width = 4, o.narrow = 2;
  auto c = job.context();
  DplGenerator dpl;
  EXPECT_TRUE(dpl.sends_as_graphic(c, o));
  dpl.begin_job(c);
  dpl.download_graphics(c);
  EXPECT_EQ(job.out.bytes, clear_module() + download(0));
  job.out.bytes.clear();
  dpl.emit_label(c);
  EXPECT_EQ(job.out.bytes, std::string(kBlankRecord) + image("0224", "0050", 0));
}

TEST(DplGraphics, PlacementByDirectionAndRotation) {
  // A 16 x 2 bitmap. Directions 1 and 3 turn the 399 x 239 label to 239 x
  // 399: rows count from 399.
  struct Case {
    int direction, kind;
    const char* row;
    const char* column;
  } cases[] = {
      {0, 2, "0236", "0125"},  // (100, 50): the anchor is the row
      {1, 2, "0372", "0236"},  // x = 239 - 50 = 189, y = 100 + 2 (rotation 1)
      {2, 2, "0060", "0354"},  // x = 399 - 100 - 16, y = 239 - 50 + 2
      {3, 2, "0125", "0043"},  // x = 50 - 16, y = 399 - 100
      {1, 4, "0472", "0241"},  // picture at (20, 30): x = 239 - 30 - 16, bottom 399 - 2 - 20
  };
  for (const Case& k : cases) {
    DplJob job;
    test::DplFakeRenderer fake;
    job.render = fake.renderer();
    job.label->header.direction = k.direction;
    if (k.kind == 4)
      add(*job.label, 4, 20, 30, "logo.bmp");
    else
      add(*job.label, k.kind, 100, 50, "W1");
    auto c = job.context();
    DplGenerator dpl;
    dpl.begin_job(c);
    dpl.download_graphics(c);
    job.out.bytes.clear();
    dpl.emit_label(c);
    EXPECT_EQ(job.out.bytes, kBlankRecord + image(k.row, k.column, 0)) << k.direction << " " << k.kind;
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].substr(0, 4), std::to_string(k.kind) + ":" + std::to_string(k.direction) + ":")
        << "rendered turned by the direction";
  }
}

}  // namespace
}  // namespace lbl
