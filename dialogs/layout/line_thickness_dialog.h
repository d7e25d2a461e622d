#pragma once
// The line dialog (TForm2) over LineThicknessForm: a thickness box and nine
// buttons with lines of 1 to 9 dots. A button puts its number into the box
// and closes the dialog; Enter in the box closes it too.
//
// Controls: Edit1 (thickness), ToolButton1 to ToolButton9, StaticText1
// (hints).

#include <QDialog>

#include "dialogs/common/message_boxes.h"
#include "forms/line_thickness_form.h"
#include "i18n/string_table.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace lbl {

class HintToggle;

class LineThicknessDialog : public QDialog {
  Q_OBJECT
 public:
  LineThicknessDialog(int thickness, int language_offset, QWidget* parent = nullptr);

  // Shows the dialog modally; the thickness in the box when it closed, or
  // the one it opened with when the box held no thickness.
  int run();

  LineThicknessForm& form() { return form_; }
  QToolButton* button(int n) const;
  WarningSink warn = warn_with_beep;

 public slots:
  void done(int result) override;

 private:
  void build();
  void set_texts();
  void show_pressed_button();
  // Tells why the box holds no thickness; false when it holds one.
  bool complain_about_box();

  LineThicknessForm form_;
  StringTable strings_;
  QLabel* box_label_;
  QLineEdit* box_;
  QToolButton* buttons_[kLineButtonCount];
  HintToggle* hints_;
};

}  // namespace lbl
