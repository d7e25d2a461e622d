// The entry points of the dialogs whose objects take their data from a text
// file: the PDF417 symbol and the text block.

#include <QDialog>
#include <memory>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/entry_point_arguments.h"
#include "dialogs/capi/lblkit.h"
#include "dialogs/object/pdf417_dialog.h"
#include "dialogs/object/text_block_dialog.h"
#include "rasterlib/text/windows_font_table.h"

extern "C" {

unsigned char set2Dbarcode(const char* directory, const char* caption, void* object, int language) {
  if (!object) return 0;
  lbl::CallApplication application(language);
  if (!application.usable()) return 0;
  lbl::Pdf417Dialog dialog(lbl::path_argument(directory), lbl::text_argument(caption),
                           *static_cast<lbl::LabelObject*>(object), language);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

unsigned char settextfont(const char* directory, const char* caption, void* object, void* fonts, int language) {
  if (!object) return 0;
  lbl::CallApplication application(language);
  if (!application.usable()) return 0;
  const std::filesystem::path program_directory = lbl::path_argument(directory);
  // Without the caller's table, the font list file of the directory.
  std::unique_ptr<lbl::raster::WindowsFontTable> own;
  if (!fonts) {
    own = std::make_unique<lbl::raster::WindowsFontTable>();
    lbl::raster::read_font_table(program_directory / "myfont.fnt", *own);
  }
  const auto& table = fonts ? *static_cast<const lbl::raster::WindowsFontTable*>(fonts) : *own;
  lbl::TextBlockDialog dialog(program_directory, lbl::text_argument(caption), *static_cast<lbl::LabelObject*>(object),
                              table, language);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // extern "C"
