// The entry points of the text object and barcode dialogs.

#include <QFile>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/lblkit.h"
#include "dialogs/object/barcode_dialog.h"
#include "dialogs/object/text_dialog.h"
#include "rasterlib/text/windows_font_table.h"
#include "text/big5.h"

namespace {

// A null caption gives an empty caption; any other is decoded from Big5.
QString caption_argument(const char* text) { return text ? lbl::big5_to_qstring(text) : QString(); }

std::filesystem::path directory_argument(const char* path) {
  // A null or empty directory means the current directory.
  return path && *path ? std::filesystem::path(path) : std::filesystem::path(".");
}

}  // namespace

extern "C" {

unsigned char setfont(const char* directory, const char* caption, void* object, void* fonts, int type, int language) {
  if (!object) return 0;
  // These two entry points pass the language on to CallApplication as well as to the dialog.
  lbl::CallApplication application(language);
  if (!application.usable()) return 0;
  lbl::TextDialog dialog(directory_argument(directory), caption_argument(caption),
                         *static_cast<lbl::LabelObject*>(object),
                         static_cast<const lbl::raster::WindowsFontTable*>(fonts), type, language);
  // Returns 1 only when the dialog is accepted; cancelling or closing it returns 0.
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

unsigned char setbarcode(const char* directory, const char* caption, void* object, int resolution, int type,
                         int language) {
  if (!object) return 0;
  lbl::CallApplication application(language);
  if (!application.usable()) return 0;
  lbl::BarcodeDialog dialog(directory_argument(directory), caption_argument(caption),
                            *static_cast<lbl::LabelObject*>(object), resolution, type, language);
  // The same as setfont: 1 only on accept. The caller's record is the object the dialog is built
  // on.
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // extern "C"
