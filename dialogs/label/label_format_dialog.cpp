/*
 * Binds the label format widgets to a LabelFormatForm that holds all the state: the constructor
 * loads strings, opens vardel.doc, builds the form over the BP-PRINT.LST model list and the
 * caller's header, then builds, labels and fills the controls. Edits go into the form as they
 * happen through signal handlers, and filling_ marks programmatic changes that those handlers must
 * ignore. The command grid has one in-place editor at a time, chosen by the form's editor kind and
 * laid over the current value cell. done() commits the editor and the text fields, checks the
 * paper fields on OK, and writes the form back into the header.
 */
#include "dialogs/label/label_format_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "config/header_fields.h"
#include "config/ports_ini.h"
#include "dialogs/common/hint_toggle.h"
#include "i18n/message_format.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// One headerless, read-only column whose rows are selected whole and singly; values are changed
// only through the editors laid over the cells, never in the cells themselves.
QTableWidget* make_grid(const char* name, QWidget* parent) {
  auto* grid = new QTableWidget(0, 1, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return grid;
}

QString number_text(double value) { return QString::fromStdString(format_fixed(value, 1)); }

}  // namespace

LabelFormatDialog::LabelFormatDialog(const std::filesystem::path& directory, const QString& caption,
                                     LabelHeader& header, int language_offset, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TForm4");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  config_ = KeyedRecordFile::open(directory / "vardel.doc");
  form_ = std::make_unique<LabelFormatForm>(*config_, read_model_list(directory / "BP-PRINT.LST"), header);
  build();
  set_texts();
  // The opening state is kept for run() and done(); the form is opened only after the widgets
  // exist so show_form can fill them at once.
  opening_ = form_->open();
  show_form();
}

LabelFormatDialog::~LabelFormatDialog() = default;

void LabelFormatDialog::build() {
  model_label_ = new QLabel(this);
  user_list_ = new QComboBox(this);
  user_list_->setObjectName("UserList");
  user_list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  user_list_->setMinimumContentsLength(24);
  model_label_->setBuddy(user_list_);

  basic_ = new QGroupBox(this);
  basic_->setObjectName("GroupBox1");
  auto make_edit = [this](const char* name, int length) {
    auto* edit = new QLineEdit(basic_);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    return edit;
  };
  // QLineEdit counts characters, not bytes, so these caps only bound the typing; the byte limit is
  // enforced through the form in edit_text_field.
  name_edit_ = make_edit("nameEdit", static_cast<int>(kLabelNameEditBytes));
  width_edit_ = make_edit("wideEdit", static_cast<int>(kPaperSizeEditBytes));
  height_edit_ = make_edit("highEdit", static_cast<int>(kPaperSizeEditBytes));
  gap_edit_ = make_edit("gapEdit", static_cast<int>(kGapEditBytes));
  // The three number fields are capped at the width of eight digits.
  const int number_width = fontMetrics().horizontalAdvance(QStringLiteral("00000000"));
  for (QLineEdit* edit : {width_edit_, height_edit_, gap_edit_}) edit->setMaximumWidth(number_width);
  name_label_ = new QLabel(basic_);
  width_label_ = new QLabel(basic_);
  height_label_ = new QLabel(basic_);
  gap_label_ = new QLabel(basic_);
  name_label_->setBuddy(name_edit_);
  width_label_->setBuddy(width_edit_);
  height_label_->setBuddy(height_edit_);
  gap_label_->setBuddy(gap_edit_);
  auto* basic_layout = new QGridLayout(basic_);
  basic_layout->addWidget(name_label_, 0, 0);
  basic_layout->addWidget(name_edit_, 0, 1, 1, 2);
  QLabel* units[3];
  QLabel* labels[] = {width_label_, height_label_, gap_label_};
  QLineEdit* edits[] = {width_edit_, height_edit_, gap_edit_};
  for (int i = 0; i < 3; ++i) {
    units[i] = new QLabel(QStringLiteral("MM"), basic_);
    basic_layout->addWidget(labels[i], i + 1, 0);
    basic_layout->addWidget(edits[i], i + 1, 1);
    basic_layout->addWidget(units[i], i + 1, 2);
  }
  // Kept so show_model can hide the unit together with the gap label and edit.
  gap_unit_ = units[2];
  basic_layout->setColumnStretch(2, 1);

  port_group_ = new QGroupBox(this);
  port_group_->setObjectName("portGp");
  ports_ = new QButtonGroup(this);
  auto* port_layout = new QGridLayout(port_group_);
  // Each button's id is its port number, so idClicked hands the form a port directly; buttons go
  // two per row at row p/2, column p%2.
  for (int p = kPortCom1; p <= kPortLocalLan; ++p) {
    auto* button =
        new QRadioButton(QString::fromLatin1(port_name(p).data(), qsizetype(port_name(p).size())), port_group_);
    button->setObjectName(QStringLiteral("portGp%1").arg(p));
    ports_->addButton(button, p);
    port_layout->addWidget(button, p / 2, p % 2);
  }
  direction_group_ = new QGroupBox(this);
  direction_group_->setObjectName("dirGp");
  directions_ = new QButtonGroup(this);
  auto* direction_layout = new QGridLayout(direction_group_);
  // Direction ids 0 to 3 are the values form_->direction() returns and set_direction() takes.
  for (int d = 0; d < 4; ++d) {
    auto* button = new QRadioButton(direction_group_);
    button->setObjectName(QStringLiteral("dirGp%1").arg(d));
    directions_->addButton(button, d);
    direction_layout->addWidget(button, d / 2, d % 2);
  }
  inverse_ = new QCheckBox(this);
  inverse_->setObjectName("CheckBox1");

  grid_title_ = new QLabel(this);
  names_ = make_grid("StringGrid1", this);
  values_ = make_grid("StringGrid2", this);
  // The names grid has no scroll bar or focus of its own: it follows the values grid's scroll bar,
  // and tabbing lands on the values grid.
  names_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names_->setFocusPolicy(Qt::NoFocus);
  names_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMMMMMMMM")));
  values_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
  // The editors are children of the values viewport, so the viewport-relative rectangles from
  // visualRect place them directly.
  free_edit_ = new QLineEdit(values_->viewport());
  free_edit_->setObjectName("Edit1");
  bounded_edit_ = new QSpinBox(values_->viewport());
  bounded_edit_->setObjectName("UpDown4");
  // The spin box's inner line edit gets the Edit2 name and a length cap; if it cannot be found,
  // both are skipped.
  if (auto* inner = bounded_edit_->findChild<QLineEdit*>()) {
    inner->setObjectName("Edit2");
    inner->setMaxLength(kBoundedEditBytes);
  }
  choice_edit_ = new QComboBox(values_->viewport());
  choice_edit_->setObjectName("ComboBox1");
  hide_editors();
  // Rows as high as the editors that cover their value cells.
  const int row_height = std::max(
      {choice_edit_->sizeHint().height(), bounded_edit_->sizeHint().height(), free_edit_->sizeHint().height()});
  names_->verticalHeader()->setDefaultSectionSize(row_height);
  values_->verticalHeader()->setDefaultSectionSize(row_height);
  // Lets eventFilter re-place the editor whenever the viewport is resized.
  values_->viewport()->installEventFilter(this);

  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText4");
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");

  auto* model_row = new QHBoxLayout;
  model_row->addWidget(model_label_);
  model_row->addWidget(user_list_, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(model_row);
  left->addWidget(basic_);
  left->addWidget(port_group_);
  left->addWidget(direction_group_);
  left->addWidget(inverse_);
  left->addStretch(1);
  auto* grids = new QHBoxLayout;
  grids->setSpacing(0);
  grids->addWidget(names_, 3);
  grids->addWidget(values_, 2);
  // The grid's place stays when a printer type has no commands.
  grid_panel_ = new QWidget(this);
  QSizePolicy keep_place = grid_panel_->sizePolicy();
  keep_place.setRetainSizeWhenHidden(true);
  grid_panel_->setSizePolicy(keep_place);
  auto* right = new QVBoxLayout(grid_panel_);
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(grid_title_);
  right->addLayout(grids, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(grid_panel_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  // The layout's natural height is the minimum, and the first size is 40 px wider than natural and
  // at least 460 px tall.
  setMinimumHeight(sizeHint().height());
  resize(sizeHint().width() + 40, std::max(sizeHint().height(), 460));

  setTabOrder(user_list_, name_edit_);
  setTabOrder(name_edit_, width_edit_);
  setTabOrder(width_edit_, height_edit_);
  setTabOrder(height_edit_, gap_edit_);
  // Only the first button of each radio group is put into the tab chain.
  setTabOrder(gap_edit_, ports_->button(0));
  setTabOrder(ports_->button(0), directions_->button(0));
  setTabOrder(directions_->button(0), inverse_);
  setTabOrder(inverse_, values_);
  setTabOrder(values_, ok_);
  setTabOrder(ok_, cancel_);

  connect(user_list_, &QComboBox::activated, this, [this](int index) {
    // The open editor is committed before the model changes, so its value lands in the old model's
    // row; show_model then refills the grid for the new one.
    if (filling_) return;
    commit_editor();
    form_->choose_model(index);
    show_model();
  });
  edit_text_field(name_edit_, &LabelFormatForm::set_name_text, &LabelFormatForm::name_text);
  edit_text_field(width_edit_, &LabelFormatForm::set_width_text, &LabelFormatForm::width_text);
  edit_text_field(height_edit_, &LabelFormatForm::set_height_text, &LabelFormatForm::height_text);
  edit_text_field(gap_edit_, &LabelFormatForm::set_gap_text, &LabelFormatForm::gap_text);
  connect(ports_, &QButtonGroup::idClicked, this, [this](int id) { form_->set_port(id); });
  connect(directions_, &QButtonGroup::idClicked, this, [this](int id) { form_->set_direction(id); });
  connect(inverse_, &QCheckBox::toggled, this, [this](bool on) { form_->set_reverse_page(on); });
  connect(names_, &QTableWidget::cellClicked, this, [this](int row, int) { select_row(row); });
  connect(values_, &QTableWidget::cellClicked, this, [this](int row, int) { select_row(row); });
  // select_row itself moves the current cell under filling_, and a move to the row already being
  // edited is ignored, so the handler does not recurse.
  connect(values_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && row != editing_row_) select_row(row);
  });
  // Scrolling the values grid scrolls the names grid too, and moves the editor or hides it once
  // its cell scrolls out.
  connect(values_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    names_->verticalScrollBar()->setValue(value);
    place_editor();
  });
  // The spin box and line edit commit when editing finishes, the combo box when the user picks an
  // item.
  connect(free_edit_, &QLineEdit::editingFinished, this, [this] { commit_editor(); });
  connect(bounded_edit_, &QSpinBox::editingFinished, this, [this] { commit_editor(); });
  connect(choice_edit_, &QComboBox::activated, this, [this](int) { commit_editor(); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Each keystroke is converted to Big5 and stored through the setter; the getter then says what the
// form kept. When that differs, for example when the text was cut to the field's bytes, the field
// shows the kept text and the cursor is clamped to it: a cursor at 12 over 10 kept characters goes
// to 10.
void LabelFormatDialog::edit_text_field(QLineEdit* edit, void (LabelFormatForm::*set)(std::string_view),
                                        const std::string& (LabelFormatForm::*get)() const) {
  connect(edit, &QLineEdit::textEdited, this, [this, edit, set, get](const QString& text) {
    (form_.get()->*set)(qstring_to_big5(text));
    // Show what is kept: a text longer than the field's bytes is cut.
    const QString kept = big5_to_qstring((form_.get()->*get)());
    if (kept != text) {
      const int cursor = std::min(edit->cursorPosition(), static_cast<int>(kept.size()));
      edit->setText(kept);
      edit->setCursorPosition(cursor);
    }
  });
}

bool LabelFormatDialog::eventFilter(QObject* watched, QEvent* event) {
  // The editor follows its cell when the grid is laid out or resized.
  if (watched == values_->viewport() && event->type() == QEvent::Resize) place_editor();
  return QDialog::eventFilter(watched, event);
}

void LabelFormatDialog::set_texts() {
  model_label_->setText(strings_.text(kTextPrinterModel));
  basic_->setTitle(strings_.text(kTextBasicSettings));
  name_label_->setText(strings_.text(kTextLabelName));
  width_label_->setText(strings_.text(kTextPaperWidth));
  height_label_->setText(strings_.text(kTextPaperHeight));
  gap_label_->setText(strings_.text(kTextPaperGap));
  port_group_->setTitle(strings_.text(kTextChannel));
  direction_group_->setTitle(strings_.text(kTextDirection));
  // The four direction captions are consecutive string ids, kTextFirstDirection + 0 to + 3.
  for (int d = 0; d < 4; ++d) directions_->button(d)->setText(strings_.text(kTextFirstDirection + d));
  inverse_->setText(strings_.text(kTextInversePage));
  grid_title_->setText(strings_.text(kTextPrinterCommands));
  hints_->setText(strings_.text(kTextHints));
  hints_->setToolTip(QString());
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
  // Twelve widgets take hints kHintFirstLabelFormat + 0 to + 11 in this order; the three grid
  // editors all share + 12.
  QWidget* hinted[] = {user_list_,       name_edit_, width_edit_, height_edit_, gap_edit_, port_group_,
                       direction_group_, inverse_,   names_,      values_,      ok_,       cancel_};
  for (int i = 0; i < static_cast<int>(std::size(hinted)); ++i)
    hints_->set_hint(hinted[i], strings_.text(kHintFirstLabelFormat + i));
  for (QWidget* editor :
       {static_cast<QWidget*>(free_edit_), static_cast<QWidget*>(bounded_edit_), static_cast<QWidget*>(choice_edit_)})
    hints_->set_hint(editor, strings_.text(kHintFirstLabelFormat + 12));
  hints_->set_hint(hints_, strings_.text(kHintHints));
}

void LabelFormatDialog::show_form() {
  // filling_ is set while the model list is refilled so any handler that checks it ignores the
  // change; the gap text and the port are set in show_model.
  filling_ = true;
  user_list_->clear();
  for (const std::string& name : form_->model_names()) user_list_->addItem(big5_to_qstring(name));
  user_list_->setCurrentIndex(form_->model_index());
  filling_ = false;
  name_edit_->setText(big5_to_qstring(form_->name_text()));
  width_edit_->setText(big5_to_qstring(form_->width_text()));
  height_edit_->setText(big5_to_qstring(form_->height_text()));
  if (auto* d = directions_->button(form_->direction())) d->setChecked(true);
  inverse_->setChecked(form_->reverse_page());
  show_model();
  user_list_->setFocus();
}

void LabelFormatDialog::show_model() {
  fill_grid();
  const bool gap = form_->gap_shown();
  gap_label_->setVisible(gap);
  gap_edit_->setVisible(gap);
  gap_unit_->setVisible(gap);
  if (gap) gap_edit_->setText(big5_to_qstring(form_->gap_text()));
  port_group_->setEnabled(form_->ports_enabled());
  // A checked button of an exclusive group cannot be unchecked, so exclusivity is lifted to clear
  // them all; if the form's port has no button, none stays checked.
  ports_->setExclusive(false);
  for (QAbstractButton* button : ports_->buttons()) button->setChecked(false);
  ports_->setExclusive(true);
  if (auto* p = ports_->button(form_->port())) p->setChecked(true);
}

void LabelFormatDialog::fill_grid() {
  // The old editing row is dropped, so the commit in select_row does not target a row of the
  // previous model's grid.
  hide_editors();
  editing_row_ = -1;
  const bool shown = form_->grid_shown();
  grid_panel_->setVisible(shown);
  if (!shown) return;
  filling_ = true;
  const int rows = form_->row_count();
  // The row after the last command shows no editor.
  names_->setRowCount(rows + 1);
  // For example, 5 commands give 6 rows, the last with an empty name.
  values_->setRowCount(rows + 1);
  for (int r = 0; r <= rows; ++r) {
    names_->setItem(
        r, 0, new QTableWidgetItem(r < rows ? big5_to_qstring(form_->rows()[std::size_t(r)].setting.name) : QString()));
    values_->setItem(r, 0, new QTableWidgetItem(big5_to_qstring(form_->value_text(r))));
  }
  // The current row survives a refill while it is still in range: row 7 with only 4 commands falls
  // back to row 0.
  const int current = values_->currentRow();
  filling_ = false;
  select_row(current >= 0 && current <= rows ? current : 0);
}

void LabelFormatDialog::select_row(int row) {
  // The previous editor is committed first; both grids then move to the row under filling_, so the
  // currentCellChanged handler stays quiet. A negative editor kind leaves the row without an
  // editor.
  if (row < 0) return;
  commit_editor();
  filling_ = true;
  names_->setCurrentCell(row, 0);
  values_->setCurrentCell(row, 0);
  filling_ = false;
  editing_row_ = row;
  hide_editors();
  const int kind = form_->editor_kind(row);
  if (kind < 0) return;
  const SettingsGridRow& r = form_->rows()[std::size_t(row)];
  if (kind == 0) {
    // Kind 0 is the free number line edit, capped at the form's length for the row.
    free_edit_->setMaxLength(form_->editor_max_length(row));
    free_edit_->setText(QString::number(form_->value(row)));
  } else if (kind == 1) {
    // A maximum below the minimum is raised to it, so limits 5 and 3 give the range 5 to 5.
    bounded_edit_->setRange(r.setting.minimum, std::max(r.setting.minimum, r.setting.maximum));
    bounded_edit_->setValue(form_->editor_start_value(row));
    values_->item(row, 0)->setText(big5_to_qstring(form_->value_text(row)));
  } else {
    choice_edit_->clear();
    for (const std::string& choice : r.choices) choice_edit_->addItem(big5_to_qstring(choice));
    choice_edit_->setEditable(kind == 3);
    // Kinds 2 and 3 use the combo box, editable only for 3; a stored value past the last choice
    // shows no selection.
    choice_edit_->setCurrentIndex(form_->value(row) < choice_edit_->count() ? form_->value(row) : -1);
  }
  place_editor();
}

namespace {
QWidget* editor_of(int kind, QWidget* free_edit, QWidget* bounded, QWidget* choice) {
  // Kind 0 is the line edit, 1 the spin box, 2 and higher the combo box, and a negative kind no
  // editor.
  return kind == 0 ? free_edit : kind == 1 ? bounded : kind >= 2 ? choice : nullptr;
}
}  // namespace

void LabelFormatDialog::place_editor() {
  // The editor takes the cell's rectangle and is shown only while that rectangle is valid and
  // overlaps the visible viewport.
  QWidget* editor = editor_of(form_->editor_kind(editing_row_), free_edit_, bounded_edit_, choice_edit_);
  if (!editor) return;
  const QRect cell = values_->visualRect(values_->model()->index(editing_row_, 0));
  editor->setGeometry(cell);
  editor->setVisible(cell.isValid() && values_->viewport()->rect().intersects(cell));
}

void LabelFormatDialog::hide_editors() {
  free_edit_->hide();
  bounded_edit_->hide();
  choice_edit_->hide();
}

void LabelFormatDialog::commit_editor() {
  const int row = editing_row_;
  const int kind = form_->editor_kind(row);
  // Nothing is committed while controls are being filled or when the row has no editor.
  if (kind < 0 || filling_) return;
  const SettingRow& s = form_->rows()[std::size_t(row)].setting;
  if (kind == 0 || kind == 1) {
    const QString text = kind == 0 ? free_edit_->text() : bounded_edit_->text();
    const auto result = form_->set_value_text(row, text.toStdString());
    if (result != LabelFormatForm::EditResult::kStored) {
      // Shown once; the editor then shows the value that stays.
      editing_row_ = -1;
      NumberCheck check{
          result == LabelFormatForm::EditResult::kOutOfRange ? NumberProblem::kOutOfRange : NumberProblem::kNotANumber,
          0};
      warn_number(check, text, QString::number(s.minimum), QString::number(s.maximum));
      editing_row_ = row;
      if (kind == 0) free_edit_->setText(QString::number(form_->value(row)));
      if (kind == 1) bounded_edit_->setValue(form_->value(row));
    }
  } else {
    int index = choice_edit_->currentIndex();
    // For the editable combo the typed text is looked up among the choices; unknown text gives -1,
    // and a refused -1 shows no warning.
    if (kind == 3) index = choice_edit_->findText(choice_edit_->currentText());
    if (!form_->set_choice(row, index) && index >= 0) {
      warn_number({NumberProblem::kOutOfRange, 0}, choice_edit_->currentText(), QString::number(s.minimum),
                  QString::number(s.maximum));
    }
  }
  // In every commit path the cell ends up showing the form's text for the row, whether the value
  // was stored or refused.
  if (auto* item = values_->item(row, 0)) item->setText(big5_to_qstring(form_->value_text(row)));
}

void LabelFormatDialog::warn_number(const NumberCheck& check, const QString& text, const QString& minimum,
                                    const QString& maximum) {
  // The not-a-number message takes only the text; the out-of-range message takes the text, the
  // minimum and the maximum.
  const QString message = check.problem == NumberProblem::kNotANumber
                              ? format_message(strings_.text(kMsgNotANumber), {text})
                              : format_message(strings_.text(kMsgOutOfRange), {text, minimum, maximum});
  warn(this, strings_.text(kWarningTitle), message);
}

void LabelFormatDialog::sync_to_form() {
  form_->set_name_text(qstring_to_big5(name_edit_->text()));
  form_->set_width_text(qstring_to_big5(width_edit_->text()));
  form_->set_height_text(qstring_to_big5(height_edit_->text()));
  // The gap field is read only while it is shown, so a hidden field never overwrites the form's
  // gap.
  if (form_->gap_shown()) form_->set_gap_text(qstring_to_big5(gap_edit_->text()));
}

int LabelFormatDialog::run() {
  // When the model list is empty or does not list the header's model, the problem is reported and
  // the dialog closes without ever being shown.
  if (opening_ != LabelFormatForm::Opening::kReady) {
    warn(this, strings_.text(kWarningTitle),
         strings_.text(opening_ == LabelFormatForm::Opening::kNoModels ? kMsgNoPrinterModels : kMsgModelNotListed));
    done(QDialog::Rejected);
    return 0;
  }
  return exec() == QDialog::Accepted ? 1 : 0;
}

void LabelFormatDialog::done(int result) {
  if (opening_ == LabelFormatForm::Opening::kReady) {
    commit_editor();
    sync_to_form();
    if (result == QDialog::Accepted) {
      // A bad paper field on OK is reported, focused and selected, and the early return keeps the
      // dialog open.
      if (auto problem = form_->check_paper_fields()) {
        QLineEdit* field = problem->field == LabelFormatForm::PaperField::kWidth    ? width_edit_
                           : problem->field == LabelFormatForm::PaperField::kHeight ? height_edit_
                                                                                    : gap_edit_;
        warn_number(problem->check, big5_to_qstring(problem->text), number_text(problem->minimum),
                    number_text(problem->maximum));
        field->setFocus();
        field->selectAll();
        return;
      }
    }
  }
  // A dialog that could not open leaves the header as it was.
  if (opening_ == LabelFormatForm::Opening::kReady) form_->write_back();
  // When the opening was ready, Cancel also writes back, so the header always gets the edits made
  // in the dialog.
  QDialog::done(result);
}

}  // namespace lbl
