#pragma once
// The arrange dialog (TForm17) over ArrangeForm: one of six alignments and
// one of six spacings for the selected objects, opened at a given screen
// position. The choice counts only when the dialog closes with OK.
//
// Controls: RadioGroup1 (alignment), RadioGroup2 (spacing), BitBtn1 (OK).

#include <QDialog>

#include "forms/arrange_form.h"
#include "i18n/string_table.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace lbl {

class ArrangeDialog : public QDialog {
  Q_OBJECT
 public:
  // left, top: where the dialog's frame opens, moved just enough to keep
  // the whole dialog on the screen that holds that point.
  ArrangeDialog(int left, int top, int language_offset, QWidget* parent = nullptr);

  // Shows the dialog modally; the alignment and spacing indexes, -1 each
  // unless closed with OK.
  ArrangeChoice run();

  ArrangeForm& form() { return form_; }

 private:
  void build();
  void set_texts();
  void place_at(int left, int top);

  ArrangeForm form_;
  StringTable strings_;
  QGroupBox* alignment_group_;
  QGroupBox* spacing_group_;
  QButtonGroup* alignments_;
  QButtonGroup* spacings_;
  QPushButton* ok_;
};

}  // namespace lbl
