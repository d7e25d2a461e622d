/*
 * Builds and synchronises the editor for each value cell. createEditor looks up the cell's field:
 * with no field or no choices it gives a line edit, and otherwise a combo box filled from the
 * field's option file, editable only in direct-or-choice mode. Both kinds write each typed or
 * picked text into the model at once through a persistent index. setEditorData loads the cell's
 * text into the editor, and setModelData commits it; for an editable combo it first completes or
 * adds the text and saves new choices to the option file.
 */
#include "apps/gridentry/field_editor_delegate.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"
#include "entry/option_files.h"
#include "text/big5.h"

namespace lbl::entry {

namespace {

QValidator* cell_validator(QObject* parent) {
  // The pattern accepts any text without ';', CR or LF, and the validator refuses those characters
  // as they are typed.
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), parent);
}

std::filesystem::path option_path(const EntryEnvironment& environment, const InputField& field) {
  return environment.program_directory / field.option_file;
}

QStringList to_list(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << big5_to_qstring(text);
  return list;
}

}  // namespace

FieldEditorDelegate::FieldEditorDelegate(const EntryEnvironment& environment,
                                         std::function<const InputField*(const QModelIndex&)> field_of, QObject* parent)
    : QStyledItemDelegate(parent), environment_(environment), field_of_(std::move(field_of)) {}

QWidget* FieldEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
  const InputField* field = field_of_(index);
  // A persistent index follows the cell if rows shift while the editor is open, and becomes
  // invalid if the cell is gone, so the copy is then dropped.
  QPersistentModelIndex cell(index);
  // The index gives its model only as const, but setData needs a writable one.
  QAbstractItemModel* model = const_cast<QAbstractItemModel*>(index.model());
  // Every change reaches the cell at once.
  auto copy_to_cell = [model, cell](const QString& text) {
    if (cell.isValid()) model->setData(cell, text, Qt::EditRole);
  };
  if (!field || !field->has_choices()) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("CellEdit");
    edit->setFrame(false);
    edit->setMaxLength(static_cast<int>(kMaxCellBytes));
    edit->setValidator(cell_validator(edit));
    connect(edit, &QLineEdit::textEdited, edit, copy_to_cell);
    return edit;
  }
  OptionLines options = read_option_file(option_path(environment_, *field));
  const QString file_name = QFile::decodeName(option_path(environment_, *field).c_str());
  // An option file that is too large or not Big5 is reported. A choice-only field then gets no
  // editor, while other fields still open with whatever choices were read.
  if (options.problem == TextFileProblem::kTooLarge || options.problem == TextFileProblem::kNotBig5) {
    environment_.warning(parent, problem_message(options.problem), file_name);
    if (field->choice_only()) return nullptr;
  } else if (options.problem == TextFileProblem::kMissing && field->choice_only()) {
    environment_.warning(parent, kMsgNoMatch);
    return nullptr;
  }
  auto* combo = new QComboBox(parent);
  combo->setObjectName("CellChoice");
  // Only direct-or-choice mode lets the user type, and the other modes pick from the list.
  combo->setEditable(field->mode == InputMode::kDirectOrChoice);
  combo->setMaxVisibleItems(16);
  combo->addItems(to_list(choices_for(field->mode, options.lines)));
  if (combo->isEditable()) {
    combo->lineEdit()->setMaxLength(static_cast<int>(kMaxCellBytes));
    combo->lineEdit()->setValidator(cell_validator(combo));
    connect(combo->lineEdit(), &QLineEdit::textEdited, combo, copy_to_cell);
    // Enter commits the typed text as leaving the editor does.
    connect(combo->lineEdit(), &QLineEdit::returnPressed, combo,
            [this, combo] { emit const_cast<FieldEditorDelegate*>(this)->commitData(combo); });
  }
  // The handler keeps its own copy of the field for the signal it may emit later.
  const InputField chosen_field = *field;
  connect(combo, &QComboBox::textActivated, combo, [this, copy_to_cell, chosen_field](const QString& text) {
    copy_to_cell(text);
    // Only fields that show pictures emit the signal; the entry form connects to it, and the
    // holding grid window does not.
    if (chosen_field.has_picture()) emit picture_chosen(chosen_field, text);
  });
  return combo;
}

void FieldEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (!combo) return;
  if (combo->isEditable()) {
    combo->setEditText(text);
    return;
  }
  std::vector<std::string> choices;
  for (int i = 0; i < combo->count(); ++i) choices.push_back(qstring_to_big5(combo->itemText(i)));
  // A fixed list selects the first choice that begins with the cell's text, comparing the Big5
  // forms.
  combo->setCurrentIndex(first_choice_beginning_with(choices, qstring_to_big5(text)));
}

void FieldEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, edit->text(), Qt::EditRole);
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (!combo) return;
  const InputField* field = field_of_(index);
  // A fixed list, or a combo with no field, stores the shown text unchanged.
  if (!combo->isEditable() || !field) {
    model->setData(index, combo->currentText(), Qt::EditRole);
    return;
  }
  // Mode 1: the typed text is trimmed, completed from the choices ("AB*")
  // or added to them; the option file keeps the choices.
  std::vector<std::string> choices;
  for (int i = 0; i < combo->count(); ++i) choices.push_back(qstring_to_big5(combo->itemText(i)));
  CommittedText committed = commit_typed_text(qstring_to_big5(combo->currentText()), choices);
  const QString text = big5_to_qstring(committed.text);
  model->setData(index, text, Qt::EditRole);
  combo->setEditText(text);
  const std::filesystem::path path = option_path(environment_, *field);
  // The option file is read again only to learn whether it can be read.
  const TextFileProblem problem = read_option_file(path).problem;
  // A file that could not be read is never replaced by the few choices shown.
  const bool may_save = problem == TextFileProblem::kNone || problem == TextFileProblem::kMissing;
  // A new text joins the list even when the file may not be saved, so it can be picked again while
  // the editor stays open.
  if (committed.added) combo->addItem(text);
  if (committed.added && may_save) {
    if (!save_option_file(path, choices))
      environment_.warning(editor, kMsgFileCannotWrite, QFile::decodeName(path.c_str()));
  }
}

}  // namespace lbl::entry
