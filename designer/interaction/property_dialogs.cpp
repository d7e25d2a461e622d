// The property dialogs of the selected object, opened through the dialog
// library.
#include "interaction/design_interaction.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "app/designer_strings.h"
#include "canvas/design_canvas.h"
#include "canvas/screen_scale.h"
#include "document/label_document.h"
#include "document/object_templates.h"
#include "interaction/area_rule.h"
#include "interaction/arrange_rules.h"
#include "interaction/handle_rules.h"
#include "interaction/interaction_helpers.h"
#include "interaction/resize_rules.h"
#include "interaction/tool_cursors.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::design {

using namespace detail;

// Opens the property dialog that the dialog library offers for the object's kind and lets it edit
// r in place. It returns false without opening anything when the kind has none or its kit function
// is missing. When the dialog is refused, r is put back from the backup copy taken first.
bool DesignInteraction::run_property_dialog(LabelObject& r) {
  const LabelObject backup = r;
  const std::string directory = file_name_bytes(document_->environment().program_directory);
  auto* fonts = const_cast<raster::WindowsFontTable*>(document_->environment().fonts);
  const int language = kit_language();
  const int type = document_->header().printer_type;
  auto status = [this](int number) { emit statusMessage(strings_ ? strings_->text(number) : QString()); };
  bool accepted = false;
  switch (r.object_kind()) {
    case ObjectKind::Line:
    case ObjectKind::Box: {
      // A line with font 0 is diagonal, as adjust_line sets it. For one printer model, matched by
      // the prefix of its model field, a diagonal line opens no dialog.
      const bool diagonal = r.is(ObjectKind::Line) && r.font == 0;
      if (diagonal && field_text(document_->header().model).starts_with("RICOH IP6300V")) return false;
      if (!kit_.lineuse) return false;
      status(text::kLineDialogStatus);
      // The chosen thickness goes into the gap and is also kept in line_thickness_. Lines are
      // always accepted, so their backup is never restored.
      r.gap = line_thickness_ = kit_.lineuse(r.gap, language);
      accepted = true;
      break;
    }
    case ObjectKind::PrinterText:
    case ObjectKind::WindowsText: {
      if (!kit_.setfont) return false;
      status(text::kTextDialogStatus);
      const std::string caption = text_bytes(text::kTextDialogCaption);
      // The dialog edits r directly through the pointer; a nonzero return means it was confirmed.
      accepted = kit_.setfont(directory.c_str(), caption.c_str(), &r, fonts, type, language) != 0;
      break;
    }
    case ObjectKind::TextBlock: {
      if (!kit_.settextfont) return false;
      status(text::kTextDialogStatus);
      const std::string caption = text_bytes(text::kTextDialogCaption);
      accepted = kit_.settextfont(directory.c_str(), caption.c_str(), &r, fonts, language) != 0;
      break;
    }
    case ObjectKind::Barcode: {
      if (!kit_.setbarcode) return false;
      status(text::kBarcodeDialogStatus);
      const std::string caption = text_bytes(text::kBarcodeDialogCaption);
      accepted = kit_.setbarcode(directory.c_str(), caption.c_str(), &r, document_->printer().dots_per_inch, type,
                                 language) != 0;
      break;
    }
    case ObjectKind::Pdf417: {
      if (!kit_.set2Dbarcode) return false;
      status(text::kBarcodeDialogStatus);
      const std::string caption = text_bytes(text::kPdf417DialogCaption);
      accepted = kit_.set2Dbarcode(directory.c_str(), caption.c_str(), &r, language) != 0;
      break;
    }
    case ObjectKind::Picture: {
      if (!kit_.fileopen) return false;
      status(text::kPictureDialogStatus);
      const std::string caption = text_bytes(text::kPictureDialogCaption);
      const std::string filter = text_bytes(text::kPictureFilter);
      // The buffer starts with the current file name, so the dialog can show it. picture_kind
      // carries the kind in and, when confirmed, out again.
      char name[LBLKIT_NAME_BYTES] = {};
      copy_to_field(name, sizeof name, field_text(r.value));
      int picture_kind = r.gap;
      accepted = kit_.fileopen(directory.c_str(), name, &picture_kind, caption.c_str(), filter.c_str(), language) != 0;
      if (accepted) {
        // The last byte is forced to '\0', so a name that fills the buffer still ends before
        // set_field reads it.
        name[sizeof name - 1] = '\0';
        set_field(r.value, name);
        r.gap = picture_kind;
        // Width and height go back to 0, so no size of the previous picture stays with the new
        // file.
        r.width = r.height = 0;
      }
      break;
    }
    default: return false;
  }
  // Clears the status text after any dialog that was opened, whether it was confirmed or not.
  emit statusMessage(QString());
  // The dialogs write into r while they run, so a refusal must undo their partial edits.
  if (!accepted) r = backup;
  return accepted;
}

}  // namespace lbl::design
