// The entry points of the small dialogs the designer's layout commands use:
// the label layout (setlabel), arrange (arrange) and line thickness
// (lineuse) dialogs.

#include <QDialog>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/entry_point_arguments.h"
#include "dialogs/capi/lblkit.h"
#include "dialogs/layout/arrange_dialog.h"
#include "dialogs/layout/line_thickness_dialog.h"
#include "dialogs/layout/sheet_layout_dialog.h"

extern "C" {

unsigned char setlabel(const char* directory, void* layout, unsigned char offer_numbering, int language) {
  // A null layout returns 0 before any application or dialog is made.
  if (!layout) return 0;
  lbl::CallApplication application(language);
  if (!application.usable()) return 0;
  // offer_numbering is read as a flag: any nonzero byte offers the numbering controls.
  lbl::SheetLayoutDialog dialog(lbl::path_argument(directory), *static_cast<lbl::SheetLayout*>(layout),
                                offer_numbering != 0, language);
  return static_cast<unsigned char>(dialog.run());
}

// Null pointers read as position 0 and are not written back.
void arrange(int* left, int* top, int language) {
  const int x = left ? *left : 0;
  const int y = top ? *top : 0;
  lbl::ArrangeChoice choice;
  {
    lbl::CallApplication application(language);
    if (application.usable()) {
      lbl::ArrangeDialog dialog(x, y, language);
      choice = dialog.run();
    }
  }
  if (left) *left = choice.alignment;
  if (top) *top = choice.spacing;
}

int lineuse(int thickness, int language) {
  lbl::CallApplication application(language);
  // When no dialog can be shown, the given thickness comes back unchanged.
  if (!application.usable()) return thickness;
  lbl::LineThicknessDialog dialog(thickness, language);
  return dialog.run();
}

}  // extern "C"
