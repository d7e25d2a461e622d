/*
 * Decides what the file dialogs preview from a name's last four characters, and maps picture files
 * to the kind number the open dialog returns. It also reads header values from a file's first
 * line: the paper size of a label, or the size and model of a text ETO file. preview_source is the
 * single extension test that picture_kind builds on.
 */
#include "files/picture_preview.h"

#include "base/file_io.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "text/text_util.h"

namespace lbl {

namespace {

std::string lower_extension(std::string_view name) {
  // A name shorter than four characters is compared whole, so "bmp" without the dot matches
  // nothing.
  std::string ext(name.size() >= 4 ? name.substr(name.size() - 4) : name);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

PreviewSource preview_source(std::string_view name) {
  std::string ext = lower_extension(name);
  if (ext == ".bmp") return PreviewSource::kBitmap;
  if (ext == ".pcx") return PreviewSource::kPcx;
  if (ext == ".eto") return PreviewSource::kEto;
  if (ext == ".lei") return PreviewSource::kLabelBitmap;
  return PreviewSource::kNone;
}

std::optional<int> picture_kind(std::string_view name) {
  switch (preview_source(name)) {
    case PreviewSource::kBitmap: return kPictureBmp;
    case PreviewSource::kPcx: return kPicturePcx;
    case PreviewSource::kEto: return kPictureEto;
    default: return std::nullopt;
  }
}

std::string label_preview_name(std::string_view name) {
  // A name shorter than four characters gives just ".umx".
  std::string base(name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string_view());
  return base + ".umx";
}

PaperSize paper_size_from_first_line(std::string_view first_line) {
  PaperSize size;
  // Lines of two bytes or fewer give 0 by 0; otherwise the same pos is passed to both reads, width
  // first and then height.
  if (first_line.size() <= 2) return size;
  std::size_t pos = 2;
  size.width = parse_double(read_string_field(first_line, pos));
  size.height = parse_double(read_string_field(first_line, pos));
  return size;
}

std::optional<EtoHeaderLine> eto_header_line(std::string_view first_line) {
  // Eleven bytes is the least that holds the height field at columns 8 to 11 (indices 7 to 10).
  if (first_line.substr(0, 4) == "ETO1" || first_line.size() < 11) return std::nullopt;
  EtoHeaderLine line;
  line.width_mm = parse_int(first_line.substr(2, 4));
  line.height_mm = parse_int(first_line.substr(7, 4));
  if (first_line.size() > 12) {
    // substr stops at the line's end, so a short model is taken as far as it goes; cut_to_bytes
    // keeps the 20-byte cut on a character boundary.
    std::string_view model = first_line.substr(12, 20);
    model = model.substr(0, model.find(';'));
    line.model = std::string(cut_to_bytes(model, 20));
  }
  return line;
}

std::string read_first_line(const std::filesystem::path& path) {
  // Only the first 1023 bytes are read, so a longer first line comes back cut.
  Result<std::string> text = read_file(path, 1023);
  if (!text) return {};
  std::string line = text->substr(0, text->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace lbl
