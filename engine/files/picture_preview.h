#pragma once
// What the file dialogs preview for a file, and the sizes they show for it:
// pictures (BMP as it is, PCX and ETO drawn by the rendering library into the
// preview bitmap), labels (the ".umx" bitmap saved beside every ".lei"), and
// the paper size read from a label's first line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lbl {

// The name of the bitmap into which the rendering library draws previews.
constexpr const char* kPreviewBitmapName = "cdefghij.bmp";

enum class PreviewSource {
  kNone,        // nothing to preview
  kBitmap,      // the file itself (.bmp)
  kPcx,         // drawn by ReadPcx into the preview bitmap
  kEto,         // drawn by ReadEto into the preview bitmap
  kLabelBitmap  // the label's .umx beside it
};

// Picture kinds the open dialog hands back: 0 BMP, 1 PCX, 2 ETO.
enum PictureKind : int { kPictureBmp = 0, kPicturePcx = 1, kPictureEto = 2 };

// By the last four characters of the name, compared in lower case.
PreviewSource preview_source(std::string_view name);
// The picture kind of a picture file; none for other files.
std::optional<int> picture_kind(std::string_view name);

// The name with its last four characters replaced by ".umx".
std::string label_preview_name(std::string_view name);

// Paper width and height in millimetres: two numbers from column 3 of the
// first line (after the first byte and its separator), separated by ";".
struct PaperSize {
  double width = 0;
  double height = 0;
};
PaperSize paper_size_from_first_line(std::string_view first_line);

// A text header line of an ".eto" file: columns 3 to 6 the width and 8 to 11
// the height in millimetres, from column 13 up to 20 characters of printer
// model name ending at ";". The pictures the rendering library writes start
// with the binary signature "ETO1" instead and have no such line: none then.
struct EtoHeaderLine {
  int width_mm = 0;
  int height_mm = 0;
  std::string model;
};
std::optional<EtoHeaderLine> eto_header_line(std::string_view first_line);

// The first line of a file (without its line end, at most 1023 bytes); empty
// when the file cannot be read.
std::string read_first_line(const std::filesystem::path& path);

}  // namespace lbl
