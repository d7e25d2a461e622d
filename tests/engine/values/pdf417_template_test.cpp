#include "values/pdf417_template.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

TEST(Pdf417Template, PlaceholdersTakeFieldValues) {
  LabelObject objects[2]{};
  set_field(objects[0].field_name, "NAME");
  set_field(objects[0].value, "Ann\\rB\\fC");
  set_field(objects[1].field_name, "\xB3\x5C");
  set_field(objects[1].value, "42");
  // Placeholders are written \"NAME"\ ; the second byte of 許 is 0x5C and opens none.
  std::string text = "N=\\\"NAME\"\\;X=\\\"OTHER\"\\;Z=\\\"\xB3\x5C\"\\;\xB3\x5C\"NAME\"\\";
  // The unknown name OTHER stays as written, and so does the text after a bare 0x5C trail byte.
  EXPECT_EQ(expand_pdf417_template(text, objects, 2), "N=Ann\rB\nC;X=\\\"OTHER\"\\;Z=42;\xB3\x5C\"NAME\"\\");
}

TEST(Pdf417Template, WritesTheScratchFile) {
  test::TempDir dir;
  test::write_bytes(dir / "t.txt", "ID \\\"ID\"\\ " + std::string(3000, '.'));
  LabelObject objects[2]{};
  set_field(objects[0].field_name, "ID");
  set_field(objects[0].value, "7");
  set_field(objects[1].value, (dir / "t.txt").string());
  ASSERT_TRUE(prepare_pdf417(objects[1], objects, 2, dir.path()));
  EXPECT_EQ(field_text(objects[1].value), "pdfcnv.map");
  std::string written = test::read_bytes(dir / "pdfcnv.map");
  EXPECT_EQ(written.substr(0, 6), "ID 7 .");
  // Only the first 2048 template bytes are read, and the 6-byte placeholder becomes the 1-byte
  // "7".
  EXPECT_EQ(written.size(), 2048u - 6 + 1) << "2048 bytes of the template are read";

  set_field(objects[1].value, (dir / "missing.txt").string());
  // A missing template still succeeds, writing the text "PDF417" instead.
  ASSERT_TRUE(prepare_pdf417(objects[1], objects, 2, dir.path()));
  EXPECT_EQ(test::read_bytes(dir / "pdfcnv.map"), "PDF417");
}

}  // namespace
}  // namespace lbl
