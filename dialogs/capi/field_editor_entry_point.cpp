// setedit: the field editor over the caller's object array.

#include <algorithm>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/lblkit.h"
#include "dialogs/fields/field_editor_dialog.h"
#include "text/big5.h"

extern "C" {

void setedit(const char* /*directory*/, const char* caption, void* objects, int count, int language) {
  // A null array returns before any application is made.
  if (!objects) return;
  lbl::CallApplication application(language);
  if (!application.usable()) return;
  // A null caption becomes empty text. count is clamped to 0 through kMaxObjects, so -5 becomes 0
  // and an oversized count is cut to the limit.
  lbl::FieldEditorDialog dialog(caption ? lbl::big5_to_qstring(caption) : QString(),
                                static_cast<lbl::LabelObject*>(objects), std::clamp(count, 0, lbl::kMaxObjects),
                                language);
  dialog.exec();
}

}  // extern "C"
