// What the file dialogs preview and the names they build and remove.

#include <gtest/gtest.h>

#include "files/file_names.h"
#include "files/picture_preview.h"
#include "tests/engine/test_support.h"

namespace lbl {
namespace {

// The extension is compared in lower case, and a name without one gives kNone. A .lei label
// previews through its bitmap but has no picture_kind, and its preview name swaps ".lei" for
// ".umx" in the same directory.
TEST(PicturePreview, SourceAndKindByTheExtensionInLowerCase) {
  EXPECT_EQ(preview_source("/a/LOGO.BMP"), PreviewSource::kBitmap);
  EXPECT_EQ(preview_source("x.Pcx"), PreviewSource::kPcx);
  EXPECT_EQ(preview_source("x.eto"), PreviewSource::kEto);
  EXPECT_EQ(preview_source("label1.lei"), PreviewSource::kLabelBitmap);
  EXPECT_EQ(preview_source("notes.txt"), PreviewSource::kNone);
  EXPECT_EQ(preview_source("a"), PreviewSource::kNone);
  EXPECT_EQ(picture_kind("a.bmp"), std::optional<int>(kPictureBmp));
  EXPECT_EQ(picture_kind("a.PCX"), std::optional<int>(kPicturePcx));
  EXPECT_EQ(picture_kind("a.eto"), std::optional<int>(kPictureEto));
  EXPECT_EQ(picture_kind("label1.lei"), std::nullopt);
  EXPECT_EQ(label_preview_name("/d/label1.lei"), "/d/label1.umx");
}

// The width and height come from the second and third ";"-separated parts; a line without them
// gives a width of 0.
TEST(PicturePreview, PaperSizeFromTheLabelsFirstLine) {
  PaperSize size = paper_size_from_first_line("\x03;60.0;40.5;TSC TTP-244 PRO;sample;0;");
  EXPECT_DOUBLE_EQ(size.width, 60.0);
  EXPECT_DOUBLE_EQ(size.height, 40.5);
  PaperSize none = paper_size_from_first_line("x");
  EXPECT_EQ(none.width, 0.0);
}

// Blanks before the numbers are allowed, and the model keeps its inner space.
TEST(PicturePreview, EtoHeaderLine) {
  std::optional<EtoHeaderLine> line = eto_header_line("E; 100;  60;TTP-244 PRO;rest");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->width_mm, 100);
  EXPECT_EQ(line->height_mm, 60);
  EXPECT_EQ(line->model, "TTP-244 PRO");
  EXPECT_EQ(eto_header_line(std::string("ETO1\x10\x00\x08\x00\x01\x00\x00\x00", 12)), std::nullopt)
      << "the binary pictures carry no header line";
}

// A relative name is joined to the directory without doubling its trailing slash. A name starting
// with a slash keeps its own directory, with doubled slashes reduced to one.
TEST(FileNames, SaveAsJoinsTheDirectoryAndReducesDoubledSlashes) {
  EXPECT_EQ(save_as_name("out.lei", "/home/d"), "/home/d/out.lei");
  EXPECT_EQ(save_as_name("//home//e//out.lei", "/home/d"), "/home/e/out.lei");
  EXPECT_EQ(save_as_name("sub/out.lei", "/home/d/"), "/home/d/sub/out.lei");
}

// Deleting a label also removes its ".umx" preview; a missing preview or a missing label causes no
// failure.
TEST(FileNames, DeletingALabelRemovesItsPreview) {
  test::TempDir dir;
  test::write_bytes(dir / "a.lei", "x");
  test::write_bytes(dir / "a.umx", "x");
  test::write_bytes(dir / "b.lei", "x");
  delete_label_files(dir / "a.lei");
  EXPECT_FALSE(std::filesystem::exists(dir / "a.lei"));
  EXPECT_FALSE(std::filesystem::exists(dir / "a.umx"));
  delete_label_files(dir / "b.lei");  // no preview
  delete_label_files(dir / "c.lei");  // nothing at all
  EXPECT_FALSE(std::filesystem::exists(dir / "b.lei"));
}

}  // namespace
}  // namespace lbl
