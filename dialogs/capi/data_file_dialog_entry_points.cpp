// The entry points of the dialogs whose objects take their data from a text
// file: the PDF417 symbol and the text block.

#include <QDialog>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/entry_arguments.h"
#include "dialogs/capi/lblkit.h"
#include "dialogs/objects/pdf417_dialog.h"

extern "C" {

unsigned char set2Dbarcode(const char* directory, const char* caption, void* object, int language) {
  if (!object) return 0;
  lbl::CallApplication application;
  if (!application.usable()) return 0;
  lbl::Pdf417Dialog dialog(lbl::path_argument(directory), lbl::text_argument(caption),
                           *static_cast<lbl::LabelObject*>(object), language);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // extern "C"
